#!/usr/bin/env bash
# Start-up figures of the game under Xvfb: the time from launch until the main window (title "FLOTIX",
# 540 pixels wide) is mapped, and the peak resident memory (VmHWM) once it is shown. Prints each run
# and the medians.  Usage: scripts/measure-startup.sh [runs (7)] [binary (build/flotix)]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
binary=$(realpath "${2:-build/flotix}")
[ -x "$binary" ] || scripts/build.sh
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

# A display of our own; Xvfb reports the number it chose.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

# The main window: mapped, titled exactly "FLOTIX" and 540 wide (the splash is smaller, the other
# windows have other titles and stay hidden).
main_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^FLOTIX$' 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Width: 540$'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

times=()
peaks=()
for run in $(seq "$runs"); do
    start=$(date +%s%N)
    (cd "$work" && exec "$binary") >/dev/null 2>&1 &
    game_pid=$!
    shown=""
    for _ in $(seq 3000); do
        if main_window >/dev/null; then
            shown=$(date +%s%N)
            break
        fi
        kill -0 "$game_pid" 2>/dev/null || { echo "the game ended during start-up" >&2; exit 1; }
        sleep 0.01
    done
    [ -n "$shown" ] || { echo "no main window within 30 s" >&2; exit 1; }
    # Let the first paint and the event loop settle, then read the high-water mark of resident memory.
    sleep 1
    peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    ms=$(((shown - start) / 1000000))
    times+=("$ms")
    peaks+=("$peak_kb")
    awk -v r="$run" -v t="$ms" -v k="$peak_kb" 'BEGIN {printf "run %d: main window after %d ms, peak memory %.1f MB\n", r, t, k / 1024}'
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
awk -v n="$runs" -v t="$(median "${times[@]}")" -v k="$(median "${peaks[@]}")" \
    'BEGIN {printf "median of %d runs: main window after %s ms, peak memory (VmHWM) %.1f MB\n", n, t, k / 1024}'
