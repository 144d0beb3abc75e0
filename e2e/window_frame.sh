#!/usr/bin/env bash
# Starts the built program on a virtual X display under openbox, whose frame the window
# learns of only once it shows, and checks the window as the case names:
#   first-fit      the frame fitted into the stored outer size, 870 by 640 at 192,114, and
#                  the status line at its place in the client area that is left, nothing
#                  of the band below it;
#   resized-kept   a window resized by the user keeps its size when it is minimised and
#                  restored: the frame is fitted once, at the first showing only.
# Usage: window_frame.sh CASE PROGRAM
set -euo pipefail
case=$1
program=$2
source "$(dirname "$0")/start_helpers.sh"

# Sets CLIENT to the client area's "X,Y WIDTHxHEIGHT" and OUTER to the frame's. xwininfo's
# place, unlike xdotool's under a reparenting window manager, is the client area's on the
# screen.
read_geometry() {
    local left right top bottom X Y WIDTH HEIGHT
    eval "$(xwininfo -id "$WINDOW" | awk -F: '/Absolute upper-left X/ { print "X=" $2 }
        /Absolute upper-left Y/ { print "Y=" $2 } /Width/ { print "WIDTH=" $2 } /Height/ { print "HEIGHT=" $2 }' |
        tr -d ' ')"
    IFS=', ' read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //')
    CLIENT="$X,$Y ${WIDTH}x$HEIGHT"
    OUTER="$((X - left)),$((Y - top)) $((WIDTH + left + right))x$((HEIGHT + top + bottom))"
}
frame_is() {
    read_geometry
    [ "$OUTER" = "$1" ]
}
client_size_is() {
    read_geometry
    [ "${CLIENT#* }" = "$1" ]
}

# Whether the client area shows the status line's text in the rows where the line stands
# above y 590 (its 13 pixels of text at 88 to 741), and no ink in those columns below it.
status_line_shows() {
    local image
    image=$(mktemp)
    import -window "$WINDOW" -depth 8 ppm:"$image" 2>/dev/null || { rm -f "$image"; return 1; }
    /usr/bin/python3 - "$image" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
fields = data.split(maxsplit=4)
width, height = int(fields[1]), int(fields[2])
pixels = fields[4]
def grey(x, y):
    at = 3 * (y * width + x)
    return sum(pixels[at:at + 3]) // 3
inked = lambda rows: sum(1 for y in rows for x in range(88, 742) if grey(x, y) < 100)
sys.exit(0 if inked(range(577, 590)) > 30 and inked(range(591, height)) == 0 else 1)
EOF
    local shows=$?
    rm -f "$image"
    return "$shows"
}

start_xvfb
start_openbox
start_program_window "$program" || fail "no mapped window named Form1"
on_exit 'stop_processes "$PROGRAM_PID"'

case $case in
first-fit)
    wait_until 10 frame_is "192,114 870x640" || fail "the frame stands at $OUTER, the client area at $CLIENT"
    wait_until 10 status_line_shows || fail "the status line does not show above y 590 in the client area $CLIENT"
    echo "frame at $OUTER, client area at $CLIENT, the status line in it"
    ;;
resized-kept)
    wait_until 10 frame_is "192,114 870x640" || fail "the frame stands at $OUTER"
    xdotool windowsize --sync "$WINDOW" 1000 720
    wait_until 10 client_size_is 1000x720 || fail "the client area did not take 1000x720: $CLIENT"
    xdotool windowminimize --sync "$WINDOW"
    xdotool windowactivate --sync "$WINDOW"
    # Once the window has handled its showing, twice over: a fit asked for then has reached
    # the window manager.
    wait_for_answer "$WINDOW" || fail "the window did not answer"
    wait_for_answer "$WINDOW" || fail "the window did not answer"
    client_size_is 1000x720 || fail "restored, the client area is $CLIENT"
    echo "restored at $CLIENT"
    ;;
*)
    fail "unknown case $case"
    ;;
esac
kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
