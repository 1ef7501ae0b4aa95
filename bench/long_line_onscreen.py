#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# One 10 MB line on screen, against Geany: a fresh process of each opens a page that is a single
# line of 10 M characters; once it is idle, Ctrl+End, then a letter typed there. Each is the
# main thread's processor time (from /proc/<pid>/task/<pid>/schedstat) from the key until the
# process is idle again; Geany is timed the same way. Rounds alternate, medians of the rounds.
# Needs an X display with a window manager (Xvfb and openbox), xdotool and geany.
#
#   long_line_onscreen.py NOTARION [ROUNDS]
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def cpu_ns(pid):
    """Processor time of the whole process and of its main thread."""
    total = main = 0
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            ns = int(open(task + "/schedstat").read().split()[0])
        except (OSError, ValueError, IndexError):
            continue
        total += ns
        if task.endswith(f"/{pid}"):
            main = ns
    return total, main


def wait_idle(pid, window_s=1.0, budget_ns=20e6, timeout_s=300):
    """Until the main thread used less than budget_ns in the last window_s: caret blinks fit,
    and so do the program's renderer threads compositing them (llvmpipe without a GPU)."""
    start = time.monotonic()
    samples = []
    while time.monotonic() - start < timeout_s:
        time.sleep(0.01)
        now = time.monotonic()
        samples.append((now, cpu_ns(pid)[1]))
        while now - samples[0][0] > window_s:
            samples.pop(0)
        if now - start > window_s and samples[-1][1] - samples[0][1] < budget_ns:
            return
    raise RuntimeError("the process never went idle")


def descendants(pid):
    out = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True, text=True).stdout.split()
    return [pid] + [d for child in out for d in descendants(int(child))]


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout.split()


def one_run(program, page):
    home = tempfile.mkdtemp(prefix="long-line-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
               XDG_RUNTIME_DIR=home + "/run", QTWEBENGINE_DISABLE_SANDBOX="1")
    env.pop("QT_QPA_PLATFORM", None)
    os.makedirs(home + "/run", mode=0o700)
    command = ["geany", "-c", home + "/geany", "-i", page] if program == "geany" else [program, page]
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_idle(process.pid)
        # The splash screen may be the first window found: activate what is there once idle.
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(process.pid))[-1]
        xdotool("windowactivate", "--sync", window)
        wait_idle(process.pid)
        times = []
        for key in ("ctrl+End", "x"):
            before = cpu_ns(process.pid)[1]
            xdotool("key", key)
            wait_idle(process.pid)
            times.append((cpu_ns(process.pid)[1] - before) / 1e6)
            if key == "ctrl+End" and program != "geany":
                # The program's body fragment ends with a line break: the letter goes at the
                # end of the long line, as in Geany, not on the empty line after it.
                xdotool("key", "Up", "End")
                wait_idle(process.pid)
        return times
    finally:
        for pid in reversed(descendants(process.pid)):
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    notarion = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    if not os.environ.get("DISPLAY") or not shutil.which("geany") or not shutil.which("xdotool"):
        print("long_line_onscreen: needs DISPLAY, geany and xdotool", file=sys.stderr)
        return 1
    folder = tempfile.mkdtemp(prefix="long-line-page-")
    page = os.path.join(folder, "long.html")
    piece = "<B>zażółć</B> gęślą jaźń, "
    with open(page, "w", encoding="utf-8") as f:
        f.write(piece * (10 * 1024 * 1024 // len(piece) + 1))
    runs = {notarion: [], "geany": []}
    try:
        for r in range(rounds):
            for program in ((notarion, "geany") if r % 2 == 0 else ("geany", notarion)):
                # A Ctrl+End that cost nothing never reached the line (the key went to a window not
                # yet ready): that run is made again rather than counted.
                for _ in range(3):
                    times = one_run(program, page)
                    if times[0] >= 1:
                        break
                else:
                    raise RuntimeError(f"{program}: Ctrl+End never reached the long line")
                runs[program].append(times)
                print(f"{os.path.basename(program)}: Ctrl+End {runs[program][-1][0]:.0f} ms, "
                      f"a key {runs[program][-1][1]:.0f} ms", flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    rows = (("Ctrl+End onto a 10 MB single line (main-thread CPU, on screen)", "<= 2x"),
            ("a key at the end of that line (main-thread CPU, on screen)", "<= 1x"))
    for i, (row, goal) in enumerate(rows):
        ours = statistics.median(r[i] for r in runs[notarion])
        geany = statistics.median(r[i] for r in runs["geany"])
        print(f"BENCH|{row}|{ours:.2f}|Geany, the same|{geany:.2f}|{ours / max(geany, 1e-6):.2f}|{goal}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
