#!/usr/bin/env bash
# Starts the built program on a virtual X display with the accessibility bus running and the
# screen reader flag set, as Orca would find it, and runs the AT-SPI client that questions it.
# Run inside a session bus of its own:
# dbus-run-session -- accessibility_end_to_end.sh PROGRAM [CLIENT [ARGUMENTS...]]
# CLIENT, beside this script, is accessibility_client.py unless named; it gets the ARGUMENTS.
set -euo pipefail
program=$1
client=${2:-accessibility_client.py}
shift $(($# > 1 ? 2 : 1))
here=$(dirname "$0")
source "$here/start_helpers.sh"

pid=
start_xvfb

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
on_exit 'stop_processes "$launcher"'
# Asking the launcher anything before it owns its name would have the session bus start a
# second launcher; the loser of the two ends and takes its accessibility bus along, while the
# address of that bus may be the one left on the display for the client. NameHasOwner asks
# the bus itself and starts nothing.
launcher_owns_its_name() {
    local owned
    owned=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null || true)
    [[ $owned == *"boolean true"* ]] && return 0
    is_running "$launcher" || fail "the accessibility bus launcher ended at start"
    return 1
}
wait_until 10 launcher_owns_its_name || true
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "the accessibility bus launcher did not give its address"
# What a screen reader sets when it starts; Qt turns its bridge on for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    fail "the screen reader flag could not be set"

"$program" &
pid=$!
on_exit 'stop_processes "$pid"'
status=0
PROGRAM_PID=$pid /usr/bin/python3 -u "$here/$client" "$@" || status=$?
[ "$status" -eq 0 ] || echo "FAIL: the client ended with $status" >&2
is_running "$launcher" || { echo "FAIL: the accessibility bus launcher ended early" >&2; status=1; }
kill -TERM "$pid" 2>/dev/null || { echo "FAIL: the program ended before SIGTERM" >&2; status=1; }
if wait_for_exit "$pid"; then
    [ "$EXIT_CODE" -eq 0 ] || { echo "FAIL: the program ended with $EXIT_CODE on SIGTERM" >&2; status=1; }
else
    echo "FAIL: the program did not end on SIGTERM" >&2
    wait "$pid" 2>/dev/null || true
    status=1
fi
pid=
exit "$status"
