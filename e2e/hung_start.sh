#!/usr/bin/env bash
# Starts the built program against a peer that takes the connection and never answers, and
# ends it by a signal while its start waits: it exits with 0 and leaves no stand-in runtime
# folder behind.
# Usage: hung_start.sh CASE PROGRAM
#   CASE: frozen-display-sigterm | frozen-display-sigint | frozen-display-sighup |
#         stopped-bus-sigterm
set -euo pipefail
case=$1
program=$2
source "$(dirname "$0")/start_helpers.sh"

tmp=$(mktemp -d)
pid=
BUS_PID=
bus_folder=
on_exit 'rm -rf "$tmp" ${bus_folder:+"$bus_folder"}'
start_xvfb
on_exit 'stop_processes $pid $BUS_PID'

run=(env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS "TMPDIR=$tmp")
case $case in
frozen-display-*)
    kill -STOP "$XVFB_PID"
    peer_socket=/tmp/.X11-unix/X${DISPLAY#:}
    ;;
stopped-bus-*)
    bus_folder=$(mktemp -d)
    start_session_bus "unix:dir=$bus_folder"
    kill -STOP "$BUS_PID"
    run+=("DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS")
    peer_socket=$bus_folder/
    ;;
*) fail "unknown case $case" ;;
esac

"${run[@]}" "$program" &
pid=$!
wait_for_handlers "$pid" "$program"
# The start waits once its connection waits at the stopped peer; the signal comes then.
wait_until 10 connection_waits_at "$peer_socket" || fail "the start never connected to the stopped peer"
signal=${case##*-sig}
kill "-${signal^^}" "$pid"
wait_for_exit "$pid" || fail "the program did not end on SIG${signal^^}"
pid=
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ -z "$(ls -A "$tmp")" ] || fail "left in TMPDIR: $(find "$tmp" -mindepth 1)"
echo "$case: ended during the start, exit code 0"
