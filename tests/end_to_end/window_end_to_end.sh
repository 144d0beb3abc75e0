#!/usr/bin/env bash
# Starts the built program on a virtual X display, checks where its window stands, closes it
# in the way the case names and expects exit code 0.
# Usage: window_end_to_end.sh CASE PROGRAM CLOSE-HELPER
#   CASE: close-box | sigterm | sigint | sigterm-in-error-box
set -euo pipefail
case=$1
program=$2
send_wm_delete_window=$3
source "$(dirname "$0")/../../scripts/xvfb.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb
"$program" &
pid=$!
window=$(wait_for_window Form1)
[ -n "$window" ] || fail "no mapped window named Form1"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y ${WIDTH}x$HEIGHT" = "192,114 870x640" ] || fail "window at $X,$Y sized ${WIDTH}x$HEIGHT"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 window icon"

case $case in
close-box)
    "$send_wm_delete_window" "$window"
    ;;
sigterm)
    kill -TERM "$pid"
    ;;
sigint)
    kill -INT "$pid"
    ;;
sigterm-in-error-box)
    # The stock table has the focus at the first count: "x" replaces it, and "Lösung"
    # (224, 136, 75 x 25) then reports it.
    xdotool windowfocus --sync "$window"
    xdotool type x
    xdotool mousemove --window "$window" 261 148 click 1
    [ -n "$(wait_for_window wimpel)" ] || fail "no error box"
    kill -TERM "$pid"
    ;;
*)
    fail "unknown case $case"
    ;;
esac

wait_for_exit "$pid" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "closed by $case, exit code 0"
