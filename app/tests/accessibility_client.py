"""Questions the running window through AT-SPI as a screen reader does: the cell extents
that crashed it, the text questions that froze it, the attribute runs that cut the count
short, the focus that Tab and Ctrl+Tab move, and the start-up chain after "Lösung"."""
import faulthandler
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

START_UP_CHAIN = ([1] + [2, 3] * 2 + [4, 3] * 11 + [5, 3] * 14 + [6, 3] * 17 + [6, 7] * 16 + [6]
                  + [8, 9] * 3 + [8, 10] * 6 + [9, 10] * 16)
BOUNDARIES = range(pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_LINE_END + 1)
failures = []

# A hang names its place: every thread's stack goes to stderr well before the test is killed.
faulthandler.dump_traceback_later(40, exit=True)


def step(what):
    print("client:", what, file=sys.stderr, flush=True)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.name == "wimpel" and child.childCount > 0:
                return child
        time.sleep(0.05)
    sys.exit("FAIL: the program did not appear on the accessibility bus")


def find(root, role, name=None):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and (name is None or a.name == name))


def wait_events(kinds, until):
    """Collects the events of the given kinds; until(events) ends the event loop."""
    seen = []

    def listener(event):
        seen.append(event)
        if until(seen):
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(listener, *kinds)
    return seen, listener


def run_loop(listener, kinds, action, seconds=10):
    expired = []

    def time_out():
        expired.append(True)
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(200, lambda: action() and False)
    limit = GLib.timeout_add(seconds * 1000, time_out)
    pyatspi.Registry.start()
    if not expired:
        # Left in place, it would end the next loop before that loop's time.
        GLib.source_remove(limit)
    pyatspi.Registry.deregisterEventListener(listener, *kinds)


def extents_answer_every_cell(table):
    """The crash: Table.getRowColumnExtentsAtIndex with the index that getIndexAt gives."""
    cells = table.queryTable()
    for column in range(cells.nColumns):
        index = cells.getIndexAt(0, column)
        answer = tuple(cells.getRowColumnExtentsAtIndex(index))
        check(answer[:5] == (True, 0, column, 1, 1), f"{table.name}: extents of child {index}: {answer}")
        check(table.getChildAtIndex(index).name == cells.getAccessibleAt(0, column).name,
              f"{table.name}: child {index} is not the cell of column {column}")
    for index in range(table.childCount):
        cells.getRowColumnExtentsAtIndex(index)


def text_questions_return(accessible, what):
    """The freeze: every boundary type at every offset, the end of the text included; and
    attribute runs that cover the whole text."""
    text = accessible.queryText()
    length = text.characterCount
    whole = text.getText(0, -1)
    for boundary in BOUNDARIES:
        for offset in range(length + 1):
            item, start, end = text.getTextAtOffset(offset, boundary)
            check(whole[start:end] == item, f"{what}: item at {offset} by {boundary}")
            text.getTextBeforeOffset(offset, boundary)
            text.getTextAfterOffset(offset, boundary)
    for offset in range(length):
        _, start, end = text.getAttributeRun(offset, False)
        check((start, end) == (0, length), f"{what}: attribute run at {offset} is {start}..{end}")
    return whole


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=20)


def main():
    step("waiting for the program on the bus")
    app = application()
    frame = app.getChildAtIndex(0)
    check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Form1",
          f"window is {frame.getRoleName()} {frame.name!r}")
    stock = find(app, pyatspi.ROLE_TABLE, "Wimpelsorten")
    solution = find(app, pyatspi.ROLE_TABLE, "Lösung")
    field = find(app, pyatspi.ROLE_SPIN_BUTTON)
    check(stock is not None and solution is not None and field is not None, "tables or count field not found")

    step("cell extents")
    extents_answer_every_cell(stock)
    extents_answer_every_cell(solution)

    step("count field text")
    check(field.name == "Anzahl verschiedener Wimpel", f"count field named {field.name!r}")
    check(field.queryValue().currentValue == 10, "count field value")
    check(text_questions_return(field, "count field") == "10", "count field text")

    step("cell editor text")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Form1$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL, timeout=20)
    key("F2")
    editor = None
    for _ in range(100):
        editor = find(stock, pyatspi.ROLE_TEXT)
        if editor is not None:
            break
        time.sleep(0.05)
    check(editor is not None, "no cell editor after F2")
    if editor is not None:
        check(text_questions_return(editor, "cell editor") == "1", "cell editor text")
    key("Escape")

    # Ctrl+Tab leaves the stock table for the count field; two Tabs reach the solution table,
    # whose current cell the focus event names.
    step("focus events for Ctrl+Tab, Tab, Tab")
    kinds = ["object:state-changed:focused"]
    focused, listener = wait_events(kinds, lambda seen: any(
        e.detail1 == 1 and e.source.getRole() == pyatspi.ROLE_TABLE_CELL
        and e.source.parent.name == "Lösung" for e in seen))
    run_loop(listener, kinds, lambda: key("ctrl+Tab", "Tab", "Tab"))
    check(any(e.detail1 == 1 and e.source.getRole() == pyatspi.ROLE_TABLE_CELL
              and e.source.parent.name == "Lösung" for e in focused),
          "Tab into the solution table named no cell: "
          + str([(e.source.getRoleName(), e.source.name) for e in focused if e.detail1 == 1]))

    step("pressing Lösung")
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, "Lösung")
    kinds = ["object:text-changed"]
    changes, listener = wait_events(kinds, lambda seen: solution.queryTable().nColumns == 172 and len(seen) >= 172)
    run_loop(listener, kinds, lambda: button.queryAction().doAction(0))
    check(any(e.source.parent is not None and e.source.parent.name == "Lösung" for e in changes),
          "no text-changed event from the solution table's cells")
    step("reading the chain")
    cells = solution.queryTable()
    check(cells.nColumns == 172 and cells.nRows == 1, f"solution table is {cells.nRows} x {cells.nColumns}")
    chain = [int(cells.getAccessibleAt(0, column).name) for column in range(cells.nColumns)]
    check(chain == START_UP_CHAIN, f"chain read: {chain}")
    positions = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
    check(positions == [str(p) for p in range(1, 173)], "column headers are not the positions")
    extents_answer_every_cell(solution)

    if failures:
        sys.exit(f"{len(failures)} failures")
    print("all AT-SPI questions answered")


main()
