#!/usr/bin/env bash
# Runs the built program on a virtual X display with HOME and TMPDIR fresh empty folders and
# closes it by SIGTERM. Without a session bus it must start none and leave both folders
# empty; with one, its accessibility bridge connects to it, also when the bus answers only
# after a pause (late). A bus that takes the connection and never answers counts as none:
# the window comes, without accessibility; the bus is named by its address (stopped) or is
# the one that libdbus finds in the runtime folder (stopped-in-runtime-folder).
# Usage: session_bus.sh CASE PROGRAM
#   CASE: none | none-stderr-closed | present | late | stopped | stopped-in-runtime-folder
set -euo pipefail
case=$1
program=$2
source "$(dirname "$0")/start_helpers.sh"

home=$(mktemp -d)
tmp=$(mktemp -d)
# Every process that still has the fresh home folder in its environment came from this run.
left_over() {
    local process
    for process in /proc/[0-9]*; do
        grep -qzx "HOME=$home" "$process/environ" 2>/dev/null && echo "${process#/proc/}"
    done
    true
}
stop_left_over() {
    local process
    # A stopped process takes no SIGTERM until it runs again.
    for process in $(left_over); do kill -CONT "$process" 2>/dev/null; kill "$process" 2>/dev/null; done
    rm -rf "$home" "$tmp"
}
start_xvfb
on_exit stop_left_over

run=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u DBUS_STARTER_ADDRESS "HOME=$home" "TMPDIR=$tmp")
# The bus name of the program's connection, empty when it has none: one of the bus's names,
# owned by the program's process.
program_connection() {
    local name owner
    for name in $(DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        owner=$(DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/ { print $2 }' || true)
        [ "$owner" = "$pid" ] && echo "$name"
    done
    true
}
# Whether the program has a connection to the bus; sets connected.
has_connection() {
    connected=$(program_connection)
    [ -n "$connected" ]
}
# Whether the resumed bus has accepted every connection that waited at its socket and
# answers a question.
bus_caught_up() {
    ! connection_waits_at "${BUS_ADDRESS_PATH}" &&
        DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1
}
case $case in
none) "${run[@]}" "$program" & ;;
none-stderr-closed) "${run[@]}" "$program" 2>&- & ;;
present | late | stopped)
    start_session_bus "unix:dir=$tmp" "${run[@]}"
    [ "$case" = present ] || kill -STOP "$BUS_PID"
    "${run[@]}" "DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS" "$program" &
    ;;
stopped-in-runtime-folder)
    runtime=$(mktemp -d -p "$tmp")
    start_session_bus "unix:path=$runtime/bus" "${run[@]}"
    kill -STOP "$BUS_PID"
    "${run[@]}" "XDG_RUNTIME_DIR=$runtime" "$program" &
    ;;
*) fail "unknown case $case" ;;
esac
pid=$!
# The path of the bus's socket, from its address.
BUS_ADDRESS_PATH=${BUS_ADDRESS:-}
BUS_ADDRESS_PATH=${BUS_ADDRESS_PATH#unix:path=}
BUS_ADDRESS_PATH=${BUS_ADDRESS_PATH%%,*}
if [ "$case" = late ]; then
    # Resumed once the program's connection waits for it, and after a pause of its own,
    # well inside the time that the start gives a bus to answer.
    wait_until 10 connection_waits_at "$BUS_ADDRESS_PATH" || fail "the program did not connect to the stopped bus"
    sleep 0.2
    kill -CONT "$BUS_PID"
fi

[ -n "$(wait_for_window Form1)" ] || fail "no mapped window named Form1"
case $case in
present | late)
    connected=
    wait_until 5 has_connection || fail "the program did not connect to the session bus"
    ;;
stopped | stopped-in-runtime-folder)
    kill -CONT "$BUS_PID"
    # Once the bus has taken every connection that waited for it, the program's among them,
    # and answers a question asked after them, it has seen what the program would send.
    wait_until 10 bus_caught_up || fail "the resumed bus did not take its connections"
    connected=$(program_connection)
    [ -z "$connected" ] || fail "the program connected to the bus that did not answer, as $connected"
    ;;
esac
kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
if [ -n "${BUS_PID:-}" ]; then
    kill "$BUS_PID"
    wait "$BUS_PID" 2>/dev/null || true
    if [[ $case == stopped* ]]; then
        echo "the bus did not answer: no connection, exit code 0"
    else
        echo "connected to the session bus as $connected, exit code 0"
    fi
    exit 0
fi
[ -z "$(ls -A "$home")" ] || fail "written into HOME: $(find "$home" -mindepth 1)"
[ -z "$(ls -A "$tmp")" ] || fail "written into TMPDIR: $(find "$tmp" -mindepth 1)"
[ -z "$(left_over)" ] || fail "still running: $(for p in $(left_over); do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
echo "no session bus: nothing started or written, exit code 0"
