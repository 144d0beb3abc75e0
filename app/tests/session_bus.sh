#!/usr/bin/env bash
# Runs the built program on a virtual X display with HOME and TMPDIR fresh empty folders and
# closes it by SIGTERM. Without a session bus it must start none and leave both folders
# empty; with one, its accessibility bridge connects to it.
# Usage: session_bus.sh CASE PROGRAM
#   CASE: none | none-stderr-closed | present
set -euo pipefail
case=$1
program=$2
source "$(dirname "$0")/../../scripts/xvfb.sh"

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
    for process in $(left_over); do kill "$process" 2>/dev/null; done
    rm -rf "$home" "$tmp"
}
start_xvfb
on_exit stop_left_over

run=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u DBUS_STARTER_ADDRESS "HOME=$home" "TMPDIR=$tmp")
case $case in
none) "${run[@]}" "$program" & ;;
none-stderr-closed) "${run[@]}" "$program" 2>&- & ;;
present)
    bus=$(mktemp)
    "${run[@]}" dbus-daemon --session --nofork --print-address=3 --address="unix:dir=$tmp" 3>"$bus" &
    bus_pid=$!
    for attempt in $(seq 100); do
        [ -s "$bus" ] && break
        sleep 0.05
    done
    address=$(head -n 1 "$bus")
    rm -f "$bus"
    [ -n "$address" ] || fail "the session bus did not start"
    "${run[@]}" "DBUS_SESSION_BUS_ADDRESS=$address" "$program" &
    ;;
*) fail "unknown case $case" ;;
esac
pid=$!

[ -n "$(wait_for_window Form1)" ] || fail "no mapped window named Form1"
if [ "$case" = present ]; then
    # The bridge's connection is one of the bus's names, owned by the program's process.
    connected=
    for attempt in $(seq 50); do
        for name in $(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
            owner=$(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
                /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
                awk '/uint32/ { print $2 }' || true)
            [ "$owner" = "$pid" ] && connected=$name
        done
        [ -n "$connected" ] && break
        sleep 0.1
    done
    [ -n "$connected" ] || fail "the program did not connect to the session bus"
fi
kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
if [ "$case" = present ]; then
    kill "$bus_pid"
    wait "$bus_pid" 2>/dev/null || true
    echo "connected to the session bus as $connected, exit code 0"
    exit 0
fi
[ -z "$(ls -A "$home")" ] || fail "written into HOME: $(find "$home" -mindepth 1)"
[ -z "$(ls -A "$tmp")" ] || fail "written into TMPDIR: $(find "$tmp" -mindepth 1)"
[ -z "$(left_over)" ] || fail "still running: $(for p in $(left_over); do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
echo "no session bus: nothing started or written, exit code 0"
