#!/usr/bin/env bash
# Starts the built program on a virtual X display with the accessibility bus running and the
# screen reader flag set, as Orca would find it, and runs the AT-SPI client that questions it.
# Run inside a session bus of its own: dbus-run-session -- accessibility_end_to_end.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../scripts/xvfb.sh"

start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; wait 2>/dev/null; true' EXIT
for attempt in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done
# What a screen reader sets when it starts; Qt turns its bridge on for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

"$program" &
pid=$!
status=0
/usr/bin/python3 "$here/accessibility_client.py" || status=$?
kill -TERM "$pid" 2>/dev/null || true
wait_for_exit "$pid" || status=1
exit "$status"
