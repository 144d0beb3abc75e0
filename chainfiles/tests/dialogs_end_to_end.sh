#!/usr/bin/env bash
# The save and print dialogs of the built program on a virtual X display, found as windows
# of the program (their titles are Qt's and may be translated), as a keyboard user meets them:
#   no-trace       a fresh HOME and TMPDIR; Ctrl+S and Ctrl+P each open a dialog that is
#                  cancelled: after the program's end neither folder holds anything new.
#   pdf-full-disk  HOME on a small tmpfs with 4 KiB free (or, where no file system can be
#                  mounted, a file-size limit of 4 KiB); Ctrl+P and Return print to the PDF
#                  file suggested there: an error box comes and no file is left.
#   pdf-room       the same with room to spare: pdfinfo reads the PDF, one page.
# Usage: dialogs_end_to_end.sh CASE PROGRAM
set -euo pipefail
case=$1
program=$2
source "$(dirname "$0")/../../scripts/xvfb.sh"

home=$(mktemp -d)
temporary=$(mktemp -d)
on_exit "rm -rf '$home' '$temporary'"
limit=unlimited
if [ "$case" != no-trace ]; then
    if mount -t tmpfs -o size=64k tmpfs "$home" 2>/dev/null; then
        on_exit "umount '$home'"
        if [ "$case" = pdf-full-disk ]; then
            free=$(($(stat -f -c '%a * %S' "$home")))
            head -c $((free - 4096)) /dev/zero >"$home/filler"
        fi
    elif [ "$case" = pdf-full-disk ]; then
        echo "no tmpfs can be mounted here: a file-size limit of 4 KiB stands in for the full disk" >&2
        limit=4
    fi
fi

start_xvfb
# A window of the program other than the main window and those given.
other_window() {
    xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -vxF -f <(printf '%s\n' "$WINDOW" "$@") |
        head -n 1 || true
}
# Waits up to ten seconds for such a window and prints it; prints nothing when none comes.
wait_for_dialog() {
    DIALOG=
    wait_until 10 dialog_shows "$@" || true
    echo "$DIALOG"
}
dialog_shows() {
    DIALOG=$(other_window "$@")
    [ -n "$DIALOG" ]
}
no_dialog_shows() {
    [ -z "$(other_window)" ]
}
wait_for_no_dialog() {
    wait_until 10 no_dialog_shows
}

(ulimit -f "$limit" && HOME=$home TMPDIR=$temporary exec "$program") &
PROGRAM_PID=$!
WINDOW=$(wait_for_window Form1)
[ -n "$WINDOW" ] || fail "no window"
on_exit 'stop_processes "$PROGRAM_PID"'
press_solve "$WINDOW"
before=$(cd "$home" && find . -mindepth 1 | sort)

case $case in
no-trace)
    for keys in ctrl+s ctrl+p; do
        xdotool windowfocus --sync "$WINDOW" key "$keys"
        dialog=$(wait_for_dialog)
        [ -n "$dialog" ] || fail "$keys opened no dialog"
        xdotool windowfocus --sync "$dialog" key Escape
        wait_for_no_dialog || fail "the dialog of $keys did not close"
    done
    ;;
pdf-full-disk | pdf-room)
    xdotool windowfocus --sync "$WINDOW" key ctrl+p
    dialog=$(wait_for_dialog)
    [ -n "$dialog" ] || fail "Ctrl+P opened no dialog"
    xdotool windowfocus --sync "$dialog" key Return
    if [ "$case" = pdf-full-disk ]; then
        box=$(wait_for_dialog "$dialog")
        [ -n "$box" ] || fail "no error box after printing onto a full disk"
        xdotool windowfocus --sync "$box" key Return
    else
        wait_until 10 pdfinfo "$home/Wimpelkette.pdf" >/dev/null 2>&1 || true
    fi
    ;;
*) fail "unknown case $case" ;;
esac

kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID" || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
after=$(cd "$home" && find . -mindepth 1 | sort)
case $case in
no-trace)
    [ "$after" = "$before" ] || fail "the dialogs left in HOME: $(comm -13 <(echo "$before") <(echo "$after"))"
    [ -z "$(ls -A "$temporary")" ] || fail "left in TMPDIR: $(ls -A "$temporary")"
    ;;
pdf-full-disk)
    [ ! -e "$home/Wimpelkette.pdf" ] || fail "a PDF of $(stat -c %s "$home/Wimpelkette.pdf") bytes was left"
    [ "$after" = "$before" ] || fail "left in HOME: $(comm -13 <(echo "$before") <(echo "$after"))"
    ;;
pdf-room)
    pdfinfo "$home/Wimpelkette.pdf" | grep -Eq '^Pages: +1$' || fail "pdfinfo reads no PDF of one page"
    ;;
esac
echo "$case: as it should be"
