"""Questions the save, the print and the kinds' dialog through AT-SPI as a screen reader might. With a
dialog open, every object of it gets the table calls with cells outside every table (the
file dialog's tree once crashed on getRowExtentAt(-2, -3)), the text questions of every
boundary type at offsets outside and at the ends of every text (its name field once froze on
getTextAtOffset(-1, WORD_START)) and the calls with offsets outside the texts; after that
the program lives, and each of its windows answers an X ping within a few seconds."""
import faulthandler
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from accessibility_client import (INT_MAX, INT_MIN, START_UP_CHAIN, Bus, application, check, describe, failures, find, key,
                                  outside_offsets_change_nothing, step, survives)

X_PING = sys.argv[1]
PING_SECONDS = 5
# Every AT-SPI boundary type, and two that none is.
BOUNDARY_TYPES = list(range(7)) + [7, 2 ** 32 - 1]
DIALOG_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER)

faulthandler.dump_traceback_later(160, exit=True)


def descendants(root):
    """Every object below root; a file dialog fills its views as it reads the folder, so
    children may be gone by the time they are asked."""
    found = []
    try:
        children = [root.getChildAtIndex(index) for index in range(root.childCount)]
    except GLib.GError:
        return found
    for child in children:
        if child is not None:
            found += [child] + descendants(child)
    return found


def offers(accessible, interface):
    try:
        return interface in pyatspi.listInterfaces(accessible)
    except GLib.GError:
        return False


def table_calls(table):
    """Cells by row and column, and children by index, outside the table and at its ends."""
    children = table.childCount
    calls = [("GetRowExtentAt", "(ii)", (-2, -3)), ("GetColumnExtentAt", "(ii)", (-2, -3)),
             ("GetRowExtentAt", "(ii)", (INT_MAX, 0)), ("GetColumnExtentAt", "(ii)", (0, INT_MIN)),
             ("IsSelected", "(ii)", (INT_MIN, INT_MAX)), ("IsSelected", "(ii)", (-1, 0)),
             ("GetAccessibleAt", "(ii)", (-1, -1)), ("GetIndexAt", "(ii)", (-2, -3)),
             ("GetRowHeader", "(i)", (-1,)), ("GetRowHeader", "(i)", (INT_MAX,)),
             ("GetColumnHeader", "(i)", (INT_MIN,)), ("GetColumnDescription", "(i)", (INT_MIN,)),
             ("GetRowDescription", "(i)", (INT_MAX,)), ("IsRowSelected", "(i)", (-1,)),
             ("IsColumnSelected", "(i)", (INT_MAX,))]
    for index in (INT_MIN, -1, 0, 1, children - 1, children, INT_MAX):
        calls += [("GetRowColumnExtentsAtIndex", "(i)", (index,)), ("GetColumnAtIndex", "(i)", (index,)),
                  ("GetRowAtIndex", "(i)", (index,))]
    return calls


def tables_answer(bus, accessible):
    for method, signature, args in table_calls(accessible):
        answer = bus.call(accessible, "Table", method, signature, args)
        if not check(answer is not None, f"{describe(accessible)}: Table.{method}{args} got no answer"):
            return False
    survives(bus, accessible, f"{describe(accessible)}: the table calls")
    return True


def text_items_answer(bus, accessible):
    """Each question is answered, or refused for a type that is none; an item answered at an
    offset inside the text is the text's own between the offsets it gives."""
    whole = accessible.queryText().getText(0, -1)
    length = len(whole)
    for boundary in BOUNDARY_TYPES:
        for offset in (INT_MIN, -1, 0, length // 2, length, length + 1, INT_MAX):
            for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
                answer = bus.call(accessible, "Text", method, "(iu)", (offset, boundary))
                what = f"{describe(accessible)}: {method}({offset}, {boundary})"
                if not check(answer is not None, f"{what} got no answer"):
                    return False
                if isinstance(answer, tuple) and 0 <= offset <= length and answer[1] >= 0:
                    item, start, end = answer
                    check(whole[start:end] == item, f"{what} gives {answer!r} of {whole!r}")
    survives(bus, accessible, f"{describe(accessible)}: the text questions")
    return True


def visible_windows():
    return set(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", os.environ["PROGRAM_PID"]],
                              capture_output=True, text=True, timeout=20).stdout.split())


def windows_answer_pings():
    windows = visible_windows()
    check(windows, "the program shows no window")
    for window in windows:
        pinged = subprocess.run([X_PING, window, str(PING_SECONDS)], timeout=PING_SECONDS + 10)
        check(pinged.returncode == 0, f"window {window} did not answer an X ping within {PING_SECONDS} s")


def open_dialog(app, keys):
    """The dialog that keys open in the main window, found by its role, not by its texts. Keys
    after the first go to the menu that the first opens, once its window shows."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Form1$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL, timeout=20)
    first, *in_menu = keys.split()
    before = visible_windows()
    key(first)
    if in_menu:
        for _ in range(400):
            if visible_windows() - before:
                break
            subprocess.run(["sleep", "0.05"], check=True)
        key(*in_menu)
    for _ in range(400):
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.getRole() in DIALOG_ROLES:
                return child
        subprocess.run(["sleep", "0.05"], check=True)
    return None


def headline_calls(bus, dialog):
    """The two calls of the report, on every table and every line edit of the dialog."""
    everything = descendants(dialog)
    tables = [a for a in everything if offers(a, "Table")]
    edits = [a for a in everything if offers(a, "Text") and offers(a, "EditableText")]
    for table in tables:
        check(bus.call(table, "Table", "GetRowExtentAt", "(ii)", (-2, -3)) is not None,
              f"{describe(table)}: getRowExtentAt(-2, -3) got no answer")
        survives(bus, dialog, f"{describe(table)}: getRowExtentAt(-2, -3)")
    for edit in edits:
        check(bus.call(edit, "Text", "GetTextAtOffset", "(iu)", (-1, pyatspi.TEXT_BOUNDARY_WORD_START)) is not None,
              f"{describe(edit)}: getTextAtOffset(-1, WORD_START) got no answer")
        survives(bus, dialog, f"{describe(edit)}: getTextAtOffset(-1, WORD_START)")
    step(f"{len(tables)} tables and {len(edits)} line edits asked the reported calls")
    return tables, edits


def question_dialog(app, bus, keys, what, title=None):
    step(f"{keys}: {what}")
    dialog = open_dialog(app, keys)
    if not check(dialog is not None, f"{keys} opened no dialog"):
        return
    check(title is None or dialog.name == title, f"{keys} opened {describe(dialog)}, not {title!r}")
    tables, edits = headline_calls(bus, dialog)
    check(tables or what != "file dialog", "the file dialog shows no table")
    check(edits, f"the {what} has no line edit")
    windows_answer_pings()
    asked = [dialog] + descendants(dialog)
    for accessible in asked:
        try:
            if offers(accessible, "Table") and not tables_answer(bus, accessible):
                break
            if offers(accessible, "Text") and not text_items_answer(bus, accessible):
                break
            if not outside_offsets_change_nothing(bus, accessible):
                break
        except GLib.GError:
            continue  # gone since it was found

    step(f"{len(asked)} objects of the {what} asked")
    windows_answer_pings()
    key("Escape")
    for _ in range(400):
        if not any(app.getChildAtIndex(i).getRole() in DIALOG_ROLES for i in range(app.childCount)):
            break
        subprocess.run(["sleep", "0.05"], check=True)
    else:
        check(False, f"the {what} did not close on Escape")


def main():
    step("waiting for the program on the bus")
    app = application()
    bus = Bus()
    # Saving and printing need a chain: the first stock's.
    find(app, pyatspi.ROLE_PUSH_BUTTON, "Lösung").queryAction().doAction(0)
    solution = find(app, pyatspi.ROLE_TABLE, "Lösung").queryTable()
    for _ in range(400):
        if solution.nColumns == len(START_UP_CHAIN):
            break
        subprocess.run(["sleep", "0.05"], check=True)
    question_dialog(app, bus, "ctrl+s", "file dialog")
    question_dialog(app, bus, "ctrl+p", "print dialog")
    # The stock table has the focus: its menu offers "Sorten benennen …" under b.
    question_dialog(app, bus, "shift+F10 b", "kinds' dialog", "Sorten benennen")
    windows_answer_pings()
    if failures:
        sys.exit(f"{len(failures)} failures")
    print("the dialogs answered every AT-SPI question")


main()
