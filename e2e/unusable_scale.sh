#!/usr/bin/env bash
# Starts the built program with a QT_SCALE_FACTOR that Qt cannot use: the program says in
# one line that it ignores it and shows its window at its own size.
# Usage: unusable_scale.sh VALUE PROGRAM
set -euo pipefail
value=$1
program=$2
source "$(dirname "$0")/../scripts/xvfb.sh"

messages=$(mktemp)
on_exit 'rm -f "$messages"'
start_xvfb
QT_SCALE_FACTOR=$value start_program_window "$program" 2>"$messages" || fail "no mapped window named Form1"
on_exit 'stop_processes "$PROGRAM_PID"'
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "${WIDTH}x$HEIGHT" = 870x640 ] || fail "window sized ${WIDTH}x$HEIGHT"
grep -qxF "QT_SCALE_FACTOR=$value ist kein Maßstab (eine positive Zahl): das Fenster erscheint im Maßstab des Bildschirms." \
    "$messages" || fail "messages: $(cat "$messages")"
kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "QT_SCALE_FACTOR=$value ignored, window at 870x640"
