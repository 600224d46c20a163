#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up figures of the game under Xvfb: the time from launch until the main window (title "FLOTIX",
# 540 pixels wide) is mapped, and the peak resident memory (VmHWM) once it is shown. The same is
# measured of a bare Qt Widgets window with one label (build/startup_baseline), launched in turn with
# the game so that both meet the same load of the machine. Prints each run, the medians and the ratio
# of the medians.  Usage: scripts/measure-startup.sh [runs of each (11)] [binary (build/flotix)]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
binary=$(realpath "${2:-build/flotix}")
[ -x "$binary" ] || scripts/build.sh
baseline=$(dirname "$binary")/startup_baseline
[ -x "$baseline" ] || cmake --build "$(dirname "$binary")" --target startup_baseline
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool: scripts/install-deps.sh --tests" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The game as a player starts it: its sound files beside it, a fresh flotix.cfg written on the first run.
cp "$(dirname "$binary")"/*.wav "$work"/ 2>/dev/null || true

# A display of our own; Xvfb reports the number it chose (FLOTIX_XVFB_DISPLAY names one instead). No
# reset when the last client leaves: a program started during a reset could not connect.
if [ -n "${FLOTIX_XVFB_DISPLAY:-}" ]; then
    if xwininfo -root -display ":$FLOTIX_XVFB_DISPLAY" >/dev/null 2>&1; then
        echo "display :$FLOTIX_XVFB_DISPLAY is in use" >&2
        exit 1
    fi
    Xvfb ":$FLOTIX_XVFB_DISPLAY" -screen 0 800x600x24 -nolisten tcp -noreset 2>/dev/null &
    xvfb_pid=$!
    # Ours once it answers.
    for _ in $(seq 100); do
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb could not start on :$FLOTIX_XVFB_DISPLAY" >&2; exit 1; }
        xwininfo -root -display ":$FLOTIX_XVFB_DISPLAY" >/dev/null 2>&1 && break
        sleep 0.05
    done
    sleep 0.2
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb could not start on :$FLOTIX_XVFB_DISPLAY" >&2; exit 1; }
    echo "$FLOTIX_XVFB_DISPLAY" >"$work/display"
else
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
fi
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

# A window of the given title and width is mapped. Both programs are watched the same way, so the
# cost of watching is the same for both.
shown_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Width: $2\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# The main window: titled exactly "FLOTIX" and 540 wide (the splash is smaller, the other windows have
# other titles and stay hidden). The bare window: titled "startup-baseline", 320 wide.
main_window() { shown_window FLOTIX 540; }
baseline_window() { shown_window startup-baseline 320; }

# One launch: sets ms (until the window is shown) and peak_kb (the peak resident memory).
launch() {
    local program=$1 shown_test=$2 start shown=""
    start=$(date +%s%N)
    (cd "$work" && exec "$program") >"$work/output" 2>&1 &
    game_pid=$!
    for _ in $(seq 3000); do
        if "$shown_test" >/dev/null; then
            shown=$(date +%s%N)
            break
        fi
        kill -0 "$game_pid" 2>/dev/null || { echo "$program ended during start-up:" >&2; cat "$work/output" >&2; exit 1; }
        sleep 0.01
    done
    [ -n "$shown" ] || { echo "no window of $program within 30 s" >&2; exit 1; }
    # Let the first paint and the event loop settle, then read the high-water mark of resident memory.
    sleep 1
    peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    ms=$(((shown - start) / 1000000))
}

times=()
peaks=()
base_times=()
base_peaks=()
for run in $(seq "$runs"); do
    launch "$binary" main_window
    times+=("$ms")
    peaks+=("$peak_kb")
    awk -v r="$run" -v t="$ms" -v k="$peak_kb" 'BEGIN {printf "run %d: main window after %d ms, peak memory %.1f MB", r, t, k / 1024}'
    launch "$baseline" baseline_window
    base_times+=("$ms")
    base_peaks+=("$peak_kb")
    awk -v t="$ms" -v k="$peak_kb" 'BEGIN {printf "; bare window after %d ms, %.1f MB\n", t, k / 1024}'
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
awk -v n="$runs" -v t="$(median "${times[@]}")" -v k="$(median "${peaks[@]}")" \
    'BEGIN {printf "median of %d runs: main window after %s ms, peak memory (VmHWM) %.1f MB\n", n, t, k / 1024}'
awk -v n="$runs" -v t="$(median "${base_times[@]}")" -v k="$(median "${base_peaks[@]}")" \
    'BEGIN {printf "median of %d runs: bare window after %s ms, peak memory (VmHWM) %.1f MB\n", n, t, k / 1024}'
awk -v t="$(median "${times[@]}")" -v b="$(median "${base_times[@]}")" \
    'BEGIN {printf "ratio of the medians (main window / bare window): %.2f\n", t / b}'
