#!/usr/bin/env bash
# Starts the built program with a display named that cannot be used: it prints one line
# that names the setting and says how to give a display, exits with 1, never by a signal,
# and leaves no stand-in runtime folder behind.
# Usage: unusable_display.sh CASE PROGRAM
#   CASE: x-no-server | x-dead-socket | wayland-dead-socket | platform-unknown |
#         wayland-no-compositor
set -euo pipefail
case=$1
program=$2
source "$(dirname "$0")/start_helpers.sh"

tmp=$(mktemp -d)
messages=$(mktemp)
display=
on_exit '[ -z "$display" ] || release_display "$display"; rm -rf "$tmp" "$messages"'

# XDG_RUNTIME_DIR unset: Qt makes its stand-in folder in the fresh TMPDIR.
run=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR "TMPDIR=$tmp")
case $case in
x-no-server | x-dead-socket)
    display=$(claim_free_display) || fail "no free display number"
    if [ "$case" = x-dead-socket ]; then
        mkdir -p /tmp/.X11-unix
        make_dead_socket "/tmp/.X11-unix/X$display"
    fi
    setting="DISPLAY=:$display"
    ;;
wayland-dead-socket)
    # A compositor that died left its socket in the runtime folder.
    runtime=$(mktemp -d -p "$tmp")
    make_dead_socket "$runtime/wayland-0"
    run+=("XDG_RUNTIME_DIR=$runtime")
    setting="WAYLAND_DISPLAY=wayland-0"
    ;;
platform-unknown) setting="QT_QPA_PLATFORM=bogus" ;;
wayland-no-compositor) setting="QT_QPA_PLATFORM=wayland" ;;
*) fail "unknown case $case" ;;
esac

exit_code=0
"${run[@]}" "$setting" timeout 20 "$program" 2>"$messages" || exit_code=$?
[ "$exit_code" -eq 1 ] || fail "exit code $exit_code: $(cat "$messages")"
[ "$(wc -l <"$messages")" -eq 1 ] || fail "not one line: $(cat "$messages")"
grep -qF "Keine nutzbare Anzeige ($setting" "$messages" || fail "message: $(cat "$messages")"
grep -q 'das Programm in einer Desktop-Sitzung starten oder mit DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) eine laufende Anzeige nennen' \
    "$messages" || fail "message: $(cat "$messages")"
[ -n "${runtime:-}" ] && rm -rf "$runtime"
[ -z "$(ls -A "$tmp")" ] || fail "left in TMPDIR: $(find "$tmp" -mindepth 1)"
echo "$case: one line, exit code 1"
