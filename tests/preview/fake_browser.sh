#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A browser stand-in. Started without an address it stays running, as a browser does; given one,
# it records it for the test, as a running browser hands it to its window.
if [ $# -eq 0 ]; then
    echo "started $$" >> "$FAKE_BROWSER_LOG"
    # A launcher that replaces itself by the real browser, a program of another name.
    if [ -n "$FAKE_BROWSER_EXEC" ]; then
        exec sleep 60
    fi
    i=0
    while [ $i -lt 60 ]; do
        sleep 1
        i=$((i + 1))
    done
else
    echo "url $1" >> "$FAKE_BROWSER_LOG"
fi
