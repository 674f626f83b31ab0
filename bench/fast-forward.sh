#!/usr/bin/env bash
# How many times faster than real time a headless run plays, the whole
# process timed (its launch included), in two rooms of a new game:
#
#   idle day     `advance 86400`, nobody touching the room
#                (bench/fast-forward/idle-day.script)
#   sweeping     ten minutes for the hairballs to pile up, then an hour of
#                strokes of 600 frames (10 s) each, back and forth across
#                the floor without a pause: the finger moves every frame
#
#   bench/fast-forward.sh [velune binary] (default build/release/host/velune)
#
# Prints the median of RUNS runs (default 5) of each: wall seconds and game
# seconds per wall second. Every run plays in a fresh temporary writable
# directory (a headless run without --writable-dir).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
binary="$(realpath "${1:-build/release/host/velune}")"
[[ -x "$binary" ]] || { echo "fast-forward: no game binary at $binary" >&2; exit 2; }
runs="${RUNS:-5}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sweeping="$work/sweeping.script"
{
    printf 'frames 2\ntap 360 640\nadvance 0.5\npress button_back\nadvance 600\n'
    for _ in $(seq 1 180); do
        echo "drag 60 250 660 450 600"
        echo "drag 660 250 60 450 600"
    done
} > "$sweeping"

# name script game-seconds
measure() {
    local times=()
    for _ in $(seq 1 "$runs"); do
        local start end
        start=$(date +%s.%N)
        "$binary" --headless --script "$2" >/dev/null
        end=$(date +%s.%N)
        times+=("$(echo "$end - $start" | bc -l)")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk -v name="$1" -v game="$3" '
        { t[NR] = $1 }
        END {
            m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            printf "%-10s %8.3f s  %9.0fx real time  (min %.3f s, max %.3f s, %d runs)\n", name, m, game / m, t[1], t[NR], NR
        }'
}

measure "idle day" "$here/fast-forward/idle-day.script" 86400.5
measure "sweeping" "$sweeping" $((600 + 360 * 10))
