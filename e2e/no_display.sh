#!/usr/bin/env bash
# Starts the built program with no display named: it prints one line that says so and how
# to give one, and exits with 1, never by a signal.
# Usage: no_display.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/xvfb.sh"

messages=$(mktemp)
on_exit 'rm -f "$messages"'
exit_code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" 2>"$messages" || exit_code=$?
[ "$exit_code" -eq 1 ] || fail "exit code $exit_code"
[ "$(wc -l <"$messages")" -eq 1 ] || fail "not one line: $(cat "$messages")"
grep -q '^Keine Anzeige vorhanden: .*DISPLAY.*WAYLAND_DISPLAY' "$messages" || fail "message: $(cat "$messages")"
echo "no display: one line, exit code 1"
