#!/usr/bin/env bash
# Pastes a huge text from another program into the open cell editor of the built program,
# run under an address-space limit on a virtual X display. The paste lands whole, or one
# box says so and nothing of it lands; either way the program runs on.
# Usage: out_of_memory.sh LIMIT-MIB TEXT-MIB PROGRAM CLIPBOARD-OWNER
set -euo pipefail
limit=$1
size=$2
program=$3
clipboard_owner=$4
source "$(dirname "$0")/../scripts/xvfb.sh"

owned=$(mktemp)
on_exit 'rm -f "$owned"'
start_xvfb
start_clipboard_owner "$owned" "$clipboard_owner" "$size"

start_program_window prlimit --as=$((limit * 1048576)) "$program"
on_exit 'stop_processes "$PROGRAM_PID"'

# Waits until the program has handled the keys sent before, at most two minutes: a paste
# that lands keeps it busy laying out the text, and no box tells when it is done; one that
# is refused shows its box from the paste's key.
settle() {
    wait_for_answer "$WINDOW" 120 && return 0
    is_running "$PROGRAM_PID" || fail "the program ended"
    fail "the window did not answer"
}
# The error box's id, or nothing.
error_box() {
    xdotool search --onlyvisible --name '^wimpel$' 2>/dev/null | head -n 1 || true
}
# Closes the box $1 with its OK button, which has the focus, and waits until it has gone.
close_box() {
    xdotool windowfocus --sync "$1" key Return
    wait_until 5 no_error_box || fail "the box did not close"
}
no_error_box() {
    [ -z "$(error_box)" ]
}
error_box_shows() {
    [ -n "$(error_box)" ]
}

# F2 opens the first count's editor; the paste then goes after its count.
xdotool windowfocus --sync "$WINDOW"
xdotool key F2 ctrl+v
settle
box=$(error_box)
is_running "$PROGRAM_PID" || fail "the program ended during the paste"
if [ -n "$box" ]; then
    landed=no
    close_box "$box"
else
    landed=yes
    xdotool key Return
fi

# "Lösung" reports the pasted count as no integer exactly when the paste landed.
is_running "$PROGRAM_PID" || fail "the program ended after the paste"
press_solve "$WINDOW"
if [ "$landed" = yes ]; then
    # While the cell takes the huge count, the window can answer a ping before it has
    # handled the keys that follow, so the solve's box itself is waited for.
    wait_until 120 error_box_shows || fail "the paste landed, but the cell kept its count"
    close_box "$(error_box)"
else
    settle
    [ -z "$(error_box)" ] || fail "the paste was refused, but the cell took it"
fi

is_running "$PROGRAM_PID" || fail "the program ended"
kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "under $limit MiB a paste of $size MiB landed: $landed"
