#!/usr/bin/env bash
# Undo in the real program on a virtual X display, typed as a user types.
# Usage: stock_history_end_to_end.sh CASE PROGRAM READ-CLIPBOARD SILENT-OWNER
#   CASE: undo-zufall (counts typed, "Zufall", Ctrl+Z: the typed counts are back; Ctrl+Y
#         draws them again) | menu-silent-clipboard (the stock table's menu opens without
#         asking a clipboard owner that never answers) | alt-keys (Alt+L solves, Alt+Z
#         draws a stock, wherever the focus is)
set -euo pipefail
case=$1
program=$2
read_clipboard=$3
silent_owner=$4
source "$(dirname "$0")/../scripts/xvfb.sh"

# Places in the client area, which on Xvfb without a window manager is the whole window:
# the sixth count of the stock table and the middle of "Zufall".
stock_cell_x=447 stock_cell_y=103
zufall_x=792 zufall_y=88
solution_cell_x=105 solution_cell_y=223

# Waits until the clipboard reads $1, after what table $2 copied.
expect_clipboard() {
    read=
    wait_until 5 clipboard_reads "$1" || fail "the $2 holds \"$read\", not \"$1\""
}
# Whether the clipboard reads $1; sets read to what it reads.
clipboard_reads() {
    read=$("$read_clipboard" 2>/dev/null || true)
    [ "$read" = "$1" ]
}

first_clipboard_line_reads() {
    [ "$("$read_clipboard" 2>/dev/null | head -n 1)" = "$1" ]
}

# Copies the stock table's counts from a click on its sixth count, which makes that count
# current without opening its editor, and waits until the clipboard reads $1.
expect_stock() {
    xdotool mousemove --window "$WINDOW" "$stock_cell_x" "$stock_cell_y" click 1
    xdotool key ctrl+a ctrl+c
    expect_clipboard "$1" "stock table"
}

start_xvfb
start_program_window "$program" || fail "no mapped window named Form1"
on_exit 'stop_processes "$PROGRAM_PID"'
xdotool windowfocus --sync "$WINDOW"

case $case in
undo-zufall)
    tab=$'\t'
    typed="7${tab}8${tab}44${tab}11${tab}14${tab}34${tab}16${tab}9${tab}19${tab}22"
    drawn="5${tab}24${tab}4${tab}43${tab}3${tab}15${tab}46${tab}19${tab}39${tab}17"
    # The focus stands on the first count at start; Tab commits it and moves on.
    xdotool type 7
    xdotool key Tab
    xdotool type 8
    xdotool key Return
    xdotool mousemove --window "$WINDOW" "$zufall_x" "$zufall_y" click 1
    # With the focus on "Zufall".
    xdotool key ctrl+z
    expect_stock "$typed"
    # Ctrl+Y is no redo key of X11's own; the window adds it.
    xdotool key ctrl+y
    expect_stock "$drawn"
    xdotool key ctrl+z
    expect_stock "$typed"
    echo "the typed stock is back after Zufall and Ctrl+Z"
    ;;
alt-keys)
    tab=$'\t'
    drawn="5${tab}24${tab}4${tab}43${tab}3${tab}15${tab}46${tab}19${tab}39${tab}17"
    # From the stock table, where the focus stands at start: the start-up stock's chain of
    # 172 pennants, whose positions and kinds the solution table copies.
    xdotool key alt+l
    xdotool mousemove --window "$WINDOW" "$solution_cell_x" "$solution_cell_y" click 1
    xdotool key ctrl+a ctrl+c
    positions=$(seq -s "$tab" 1 172)
    wait_until 5 first_clipboard_line_reads "$positions" || fail "Alt+L showed no chain of 172 pennants"
    # From the solution table.
    xdotool key alt+z
    expect_stock "$drawn"
    echo "Alt+L solved and Alt+Z drew a stock"
    ;;
menu-silent-clipboard)
    requests=$(mktemp)
    on_exit 'rm -f "$requests"'
    start_clipboard_owner "$requests" "$silent_owner"
    xdotool mousemove --window "$WINDOW" "$stock_cell_x" "$stock_cell_y" click 3
    menu=$(wait_for_other_window "$PROGRAM_PID" "$WINDOW")
    ! grep -q request "$requests" || fail "the menu asked the clipboard's owner"
    [ -n "$menu" ] || fail "no menu opened"
    xdotool key Escape
    echo "the menu opened without asking the clipboard's owner"
    ;;
*)
    fail "unknown case $case"
    ;;
esac
