#!/usr/bin/env bash
# Starts the built program under another file name, lets "Lösung" report a stock cell that
# holds no integer and reads the error box's caption as the X server holds it.
# Usage: error_box_caption.sh FILE-NAME CAPTION PROGRAM
set -euo pipefail
name=$1
caption=$2
program=$3
source "$(dirname "$0")/../scripts/xvfb.sh"

folder=$(mktemp -d)
ln -s "$program" "$folder/$name"
on_exit 'rm -rf "$folder"'
start_xvfb
start_program_window "$folder/$name" || fail "no mapped window named Form1"
on_exit 'stop_processes "$PROGRAM_PID"'
pid=$PROGRAM_PID window=$WINDOW
xdotool windowfocus --sync "$window"
xdotool type x
press_solve "$window"
box=$(wait_for_other_window "$pid" "$window")
[ -n "$box" ] || fail "no error box"
# xprop quotes a text but prints an empty one bare.
shown=$(xprop -id "$box" -notype _NET_WM_NAME WM_NAME | sed 's/^\([A-Z_]*\) = "\(.*\)"$/\1 = \2/; s/ *$//')
expected=$(printf '_NET_WM_NAME = %s\nWM_NAME = %s' "$caption" "$caption" | sed 's/ *$//')
[ "$shown" = "$expected" ] || fail "caption shown: $shown"
echo "caption \"$caption\" shown for $name"
