#!/usr/bin/env bash
# Pastes on a virtual X display from a clipboard owner that never answers, with Ctrl+V into
# the stock table and into an open cell editor: each paste may ask the owner once, so it
# holds the window for one of Qt's clipboard time-outs at most; the program then runs on.
# Usage: silent_clipboard.sh PROGRAM SILENT-OWNER
set -euo pipefail
program=$1
silent_owner=$2
source "$(dirname "$0")/../scripts/xvfb.sh"

requests=$(mktemp)
on_exit 'rm -f "$requests"'
start_xvfb
start_clipboard_owner "$requests" "$silent_owner"

start_program_window "$program"
on_exit 'stop_processes "$PROGRAM_PID"'

# Whether the owner has had at least $1 requests.
has_requests() {
    [ "$(grep -c request "$requests")" -ge "$1" ]
}
# Waits for the paste's first request, then until the window answers again: its paste is
# over then, each of Qt's five-second time-outs in it, in which a second request of the same
# paste would come; prints how many requests there are.
requests_after_paste() {
    wait_until 10 has_requests "$1" || true
    wait_for_answer "$WINDOW" 30 || fail "the window did not answer after the paste"
    grep -c request "$requests"
}

xdotool windowfocus --sync "$WINDOW"
xdotool key ctrl+v
count=$(requests_after_paste 1)
[ "$count" -eq 1 ] || fail "Ctrl+V in the stock table asked the owner $count times"

xdotool key F2 ctrl+v
count=$(requests_after_paste 2)
[ "$count" -eq 2 ] || fail "Ctrl+V in the open editor asked the owner $((count - 1)) times"

# The window still takes keys: Escape closes the editor, and SIGTERM the program.
xdotool key Escape
is_running "$PROGRAM_PID" || fail "the program ended"
kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "one request per paste"
