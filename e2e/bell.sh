#!/usr/bin/env bash
# Types into the count field of the built program on a virtual X display and listens for the
# X server's bell through XKB's bell notify events, as a desktop's bell hears it: a refused
# key rings it, an accepted one does not.
# Usage: bell.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/xvfb.sh"

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
start_xvfb
printf 'Bell() shell "echo bell >> %s/bells"\n' "$work" >"$work/xkbevd.cfg"
xkbevd -cfg "$work/xkbevd.cfg" -display "$DISPLAY" >/dev/null 2>&1 &
listener_pid=$!
on_exit 'stop_processes "$listener_pid"'

bells() {
    cat "$work/bells" 2>/dev/null | wc -l
}
more_bells_than() {
    [ "$(bells)" -gt "$1" ]
}
# Waits up to five seconds for more than $1 bells.
bell_after() {
    wait_until 5 more_bells_than "$1"
}

# The listener hears a bell rung from outside before the program's are counted.
for attempt in $(seq 20); do
    xkbbell -display "$DISPLAY"
    bell_after 0 && break
done
bell_after 0 || fail "the bell listener heard no bell"

start_program_window "$program"
on_exit 'stop_processes "$PROGRAM_PID"'
xdotool windowfocus --sync "$WINDOW"
# From the stock table, where the focus stands at start, Ctrl+Tab reaches the count field.
xdotool key ctrl+Tab
# Any bell of the key before has rung once the program has handled it.
wait_for_answer "$WINDOW" || fail "the window did not answer"
before=$(bells)
xdotool type 5
bell_after "$before" && fail "an accepted digit rang the bell"
xdotool type x
bell_after "$before" || fail "a refused letter did not ring the bell"

kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "the refused key rang the bell"
