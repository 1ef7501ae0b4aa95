#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every bench in the build folder, shows each one's own output, then all their
# BENCH|row|ms|baseline|baseline ms|ratio|goal lines as one table.
set -u
build=${1:-build}
lines=$(mktemp)
trap 'rm -f "$lines"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for bench in "$build"/bench/bench_*; do
    [ -x "$bench" ] && [ -f "$bench" ] || continue
    echo "== $(basename "$bench")"
    case $(basename "$bench") in
        # These start fresh processes and measure the window on a real display when there is one.
        bench_startup|bench_first_preview|bench_idle_memory|bench_open_window)
            if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
                env -u QT_QPA_PLATFORM "$bench" 2>&1 | tee -a "$lines" | grep -v '^BENCH|'
                continue
            fi ;;
    esac
    "$bench" 2>&1 | tee -a "$lines" | grep -v '^BENCH|'
done
# A 10 MB line against Geany, on screen in fresh processes of both.
if [ -n "${DISPLAY:-}" ] && command -v geany >/dev/null && command -v xdotool >/dev/null; then
    echo "== long_line_onscreen.py"
    python3 "$(dirname "$0")/../bench/long_line_onscreen.py" "$build/notarion" 2>&1 | tee -a "$lines" | grep -v '^BENCH|'
else
    # Geany is the anchor of those rows only: the program does not need it.
    echo "== long_line_onscreen.py skipped: it needs a display, geany and xdotool (apt-get install geany xdotool)"
fi
echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
grep '^BENCH|' "$lines" | awk -F'|' '
    BEGIN { printf "%-52s %10s  %-46s %10s %7s  %s\n", "row", "ms", "baseline", "ms", "ratio", "goal" }
    { printf "%-52s %10s  %-46s %10s %6sx  %s\n", $2, $3, $4, $5, $6, $7 }'
