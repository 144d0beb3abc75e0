#!/usr/bin/env bash
# The chain kept by the built program on a virtual X display, as a keyboard user keeps it:
# after "Lösung", Ctrl+S saves an SVG through the module that the program loads only now,
# from where it stands beside the program, and Ctrl+P opens the print dialog.
# Usage: chain_files_end_to_end.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/xvfb.sh"

home=$(mktemp -d)
on_exit "rm -rf '$home'"
start_xvfb
HOME=$home start_program_window "$program" || fail "no window"
on_exit 'stop_processes "$PROGRAM_PID"'
press_solve "$WINDOW"

xdotool key ctrl+s
dialog=$(wait_for_window "Bild speichern")
[ -n "$dialog" ] || fail "Ctrl+S opened no dialog \"Bild speichern\""
# The name field has the focus, with the suggested name selected.
xdotool windowfocus --sync "$dialog" type --delay 10 "$home/Kette.svg"
xdotool key Return
wait_until 10 test -s "$home/Kette.svg" || fail "no SVG saved"
xmllint --noout "$home/Kette.svg" || fail "the SVG does not parse"
grep -q '<title>Wimpelkette, 172 Wimpel</title>' "$home/Kette.svg" || fail "the SVG is not the chain's"

xdotool windowfocus --sync "$WINDOW" key ctrl+p
printing=$(wait_for_window "Drucken")
[ -n "$printing" ] || fail "Ctrl+P opened no print dialog"
xdotool windowfocus --sync "$printing" key Escape

kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "saved an SVG and opened the print dialog"
