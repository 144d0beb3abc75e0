#!/usr/bin/env bash
# Starts the built program on a virtual X display, checks where its window stands, closes it
# in the way the case names and expects exit code 0.
# Usage: window_end_to_end.sh CASE PROGRAM CLOSE-HELPER
#   CASE: close-box | sigterm | sigint | sighup | sigterm-in-error-box | sigterm-at-start |
#         stderr-closed | stdio-closed | stderr-reader-gone (started so, then closed by
#         SIGTERM)
set -euo pipefail
case=$1
program=$2
send_wm_delete_window=$3
source "$(dirname "$0")/start_helpers.sh"

# The window "Form1": mapped, at its place, with its icon.
mapped_window() {
    local window
    window=$(wait_for_window Form1)
    [ -n "$window" ] || fail "no mapped window named Form1"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$X,$Y ${WIDTH}x$HEIGHT" = "192,114 870x640" ] || fail "window at $X,$Y sized ${WIDTH}x$HEIGHT"
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 window icon"
    echo "$window"
}

start_xvfb
case $case in
stderr-closed) "$program" 2>&- & ;;
stdio-closed) "$program" <&- >&- 2>&- & ;;
stderr-reader-gone)
    # A pipe whose reader has gone: descriptor 4 writes into a FIFO that nothing reads any
    # more. Without XDG_RUNTIME_DIR Qt warns at start, so the program does write into it.
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    exec 3<>"$fifo" 4>"$fifo" 3<&-
    rm -f "$fifo"
    env -u XDG_RUNTIME_DIR "$program" 2>&4 &
    exec 4>&-
    ;;
*) "$program" & ;;
esac
pid=$!

case $case in
close-box)
    "$send_wm_delete_window" "$(mapped_window)"
    ;;
sigterm | sigint | sighup)
    mapped_window >/dev/null
    kill "-${case#sig}" "$pid" # TERM, INT or HUP
    ;;
stderr-closed | stdio-closed | stderr-reader-gone)
    # A warning written to a descriptor that the program took for its own would close it
    # or hang it; the window has to stay, and to answer once it has shown.
    window=$(mapped_window)
    wait_for_answer "$window" || fail "the window did not answer"
    is_running "$pid" || fail "the window closed by itself"
    kill -TERM "$pid"
    ;;
sigterm-in-error-box)
    # The stock table has the focus at the first count: "x" replaces it, and "Lösung",
    # pressed by keyboard, then reports it.
    window=$(mapped_window)
    xdotool windowfocus --sync "$window"
    xdotool type x
    press_solve "$window"
    [ -n "$(wait_for_window wimpel)" ] || fail "no error box"
    kill -TERM "$pid"
    ;;
sigterm-at-start)
    # As soon as the handler is in place, long before the window exists.
    wait_for_handlers "$pid" "$program"
    kill -TERM "$pid"
    ;;
*)
    fail "unknown case $case"
    ;;
esac

wait_for_exit "$pid" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "closed by $case, exit code 0"
