#!/usr/bin/env bash
# The game's CPU share of one core while the room sits idle, in three window
# states, each over 10 s of wall time:
#
#   focused P      the game window has the focus
#   cat-menu P     focused, with the cat menu up
#   credits P      focused, with the credits (the notebook's licences) up
#   unfocused P    another window (xeyes) holds the focus, checked with the
#                  window manager's _NET_ACTIVE_WINDOW
#   minimised P    the game window iconified by the window manager
#
#   bench/idle-cpu.sh [velune binary] (default build/release/host/velune)
#
# The room is the home screen with no dialog up (see below). It starts its
# own X server (Xvfb, through xvfb-run -a), a window manager
# ($VELUNE_WM, default openbox) and the game with a fresh writable directory.
# Needs, installed beforehand (this script installs nothing): xvfb (Xvfb,
# xvfb-run), an EWMH window manager (Debian's openbox), xdotool, x11-utils
# (xprop), x11-apps (xeyes) and python3.
set -euo pipefail

binary="$(realpath "${1:-build/release/host/velune}")"
[[ -x "$binary" ]] || { echo "idle-cpu: no game binary at $binary" >&2; exit 2; }
wm="${VELUNE_WM:-openbox}"
for tool in xvfb-run xdotool xprop xeyes python3 "$wm"; do
    command -v "$tool" >/dev/null || { echo "idle-cpu: $tool is not installed" >&2; exit 2; }
done

if [[ -z "${VELUNE_IDLE_INNER:-}" ]]; then
    VELUNE_IDLE_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$binary"
fi

settle=8     # logo and room build before the first measure
span=10      # seconds per measure
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$wm" >/dev/null 2>&1 &
pids+=($!)
sleep 2

# The room as a player leaves it: a new game opens on its first tutorial
# page over a dimmed room, which a short headless run closes (and saves)
# first. VELUNE_IDLE_DIALOG=1 measures with the page up instead.
if [[ -z "${VELUNE_IDLE_DIALOG:-}" ]]; then
    printf 'advance 3\nkey escape\nadvance 1\nbackground\nquit\n' |
        "$binary" --headless --writable-dir "$work" >"$work/prepare.out" 2>&1 ||
        { echo "idle-cpu: the headless run that closes the first page failed" >&2; cat "$work/prepare.out" >&2; exit 1; }
fi

# Where the buttons that open the cat menu and the credits are, in design
# units (720x1280, y up), from a headless run's listing of what is shown.
printf 'advance 3\nkey escape\nadvance 1\nui %s\npress button_memo\nadvance 1\nui %s\n' \
    "$work/home.json" "$work/notebook.json" | "$binary" --headless >"$work/listing.out" 2>&1 ||
    { echo "idle-cpu: the headless run that lists the buttons failed" >&2; cat "$work/listing.out" >&2; exit 1; }
centre() { # listing button -> "x y" of its centre in design units
    python3 -c 'import json, sys
for n in json.load(open(sys.argv[1])):
    if n["name"] == sys.argv[2]:
        print(n["x"] + n["width"] / 2, n["y"] + n["height"] / 2); break' "$1" "$2"
}
cat_button="$(centre "$work/home.json" button_cat)"
memo_button="$(centre "$work/home.json" button_memo)"
home_button="$(centre "$work/home.json" button_home)"
licence_button="$(centre "$work/notebook.json" button_license)"
[[ -n "$cat_button" && -n "$memo_button" && -n "$home_button" && -n "$licence_button" ]] ||
    { echo "idle-cpu: the listing shows no cat, notebook or licence button" >&2; exit 1; }

"$binary" --writable-dir "$work" >"$work/game.out" 2>&1 &
game=$!
pids+=($game)

window_of() { # xdotool search options -> first visible window id
    local id
    for _ in $(seq 50); do
        id="$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1 || true)"
        [[ -n "$id" ]] && { echo "$id"; return; }
        sleep 0.2
    done
    echo "idle-cpu: no window for $*" >&2
    exit 1
}

# xeyes asks for no input focus, so the window manager's activation alone may
# leave it unfocused; setting the focus as well makes the manager follow.
focus() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool windowfocus --sync "$1" 2>/dev/null || true
}

active_window() { xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}' | xargs printf '%d\n' 2>/dev/null || true; }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

measure() { # label
    local before after ticks
    before="$(cpu_ticks)"
    sleep "$span"
    after="$(cpu_ticks)"
    ticks="$(getconf CLK_TCK)"
    awk -v label="$1" -v d="$((after - before))" -v t="$ticks" -v s="$span" \
        'BEGIN { printf "%s %.1f\n", label, 100 * d / t / s }'
}

game_window="$(window_of --pid "$game")"
focus "$game_window"
sleep "$settle"
[[ "$(active_window)" == "$game_window" ]] || echo "idle-cpu: warning: the game window is not focused" >&2
measure focused

# A click on a point given in design units, through the window's show-all
# mapping (the room whole and centred).
click_design() { # "x y"
    local width height
    eval "$(xdotool getwindowgeometry --shell "$game_window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH height=$HEIGHT
    read -r wx wy < <(awk -v p="$1" -v w="$width" -v h="$height" 'BEGIN {
        split(p, d, " "); s = w / 720 < h / 1280 ? w / 720 : h / 1280
        printf "%d %d\n", (w - 720 * s) / 2 + d[1] * s, (h - 1280 * s) / 2 + (1280 - d[2]) * s }')
    xdotool mousemove --window "$game_window" "$wx" "$wy"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

click_design "$cat_button"
sleep 2
measure cat-menu
xdotool key --window "$game_window" Escape
sleep 1
# Coming home may bring the break card, which takes the next click; a click
# on the home tab, which does nothing at home, closes it should it be up.
click_design "$home_button"
sleep 1
click_design "$memo_button"
sleep 1
click_design "$licence_button"
sleep 2
measure credits
xdotool key --window "$game_window" Escape
sleep 1
xdotool key --window "$game_window" Escape
sleep 1

xeyes -geometry 200x200+900+50 &
pids+=($!)
other_window="$(window_of --class xeyes)"
focus "$other_window"
sleep 1
if [[ "$(active_window)" != "$other_window" ]]; then
    echo "idle-cpu: the other window did not take the focus" >&2
    exit 1
fi
measure unfocused

xdotool windowminimize --sync "$game_window" 2>/dev/null || true
sleep 1
if ! xprop -id "$game_window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; then
    echo "idle-cpu: the game window did not minimise" >&2
    exit 1
fi
measure minimised
