#!/usr/bin/env bash
# Runs the built program where Qt makes its stand-in runtime folder in a fresh TMPDIR and
# ends it as the case says: the folder is gone afterwards.
# Usage: runtime_folder.sh CASE PROGRAM
#   CASE: x-server-dies (exit code 1) | runtime-dir-a-file (XDG_RUNTIME_DIR names a file;
#         closed by SIGTERM, exit code 0)
set -euo pipefail
case=$1
program=$2
source "$(dirname "$0")/../scripts/xvfb.sh"

tmp=$(mktemp -d)
pid=
on_exit 'rm -rf "$tmp"'
start_xvfb
on_exit 'stop_processes $pid'
case $case in
x-server-dies) run=(env -u XDG_RUNTIME_DIR "TMPDIR=$tmp") ;;
runtime-dir-a-file)
    touch "$tmp/file"
    run=(env "XDG_RUNTIME_DIR=$tmp/file" "TMPDIR=$tmp")
    ;;
*) fail "unknown case $case" ;;
esac
"${run[@]}" "$program" &
pid=$!
[ -n "$(wait_for_window Form1)" ] || fail "no mapped window named Form1"
standIn="$tmp/runtime-$(id -un)"
[ -d "$standIn" ] || fail "Qt made no stand-in runtime folder"

case $case in
x-server-dies)
    kill -KILL "$XVFB_PID"
    expected=1
    ;;
runtime-dir-a-file)
    kill -TERM "$pid"
    expected=0
    ;;
esac
wait_for_exit "$pid" || fail "the program did not end"
[ "$EXIT_CODE" -eq "$expected" ] || fail "exit code $EXIT_CODE"
[ ! -e "$standIn" ] || fail "the stand-in runtime folder is left"
echo "$case: exit code $EXIT_CODE, no stand-in runtime folder left"
