"""Questions and drives the running window through AT-SPI as a screen reader does, and checks
the events that a reader hears: the focus that names the current cell, also on the first Tab
after each solve, the count field's new values, the notices after "Lösung" and "Zufall", the
committed value of an edited cell, the solution table's new and removed children and the
menus that Shift+F10 and the menu key open. It reads the chain picture as an image, calls the
text and editing interfaces with offsets far outside the texts, and asks the questions that
once crashed or froze the window or got a wrong answer."""
import faulthandler
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

START_UP_CHAIN = ([1] + [2, 3] * 2 + [4, 3] * 11 + [5, 3] * 14 + [6, 3] * 17 + [6, 7] * 16 + [6]
                  + [8, 9] * 3 + [8, 10] * 6 + [9, 10] * 16)
BOUNDARIES = range(pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_LINE_END + 1)
INT_MIN = -2 ** 31
INT_MAX = 2 ** 31 - 1
CELL_ROLES = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_COLUMN_HEADER)
failures = []

# A hang names its place: every thread's stack goes to stderr well before the test is killed.
faulthandler.dump_traceback_later(100, exit=True)


STARTED = time.monotonic()


def step(what):
    print(f"client at {time.monotonic() - STARTED:.1f} s:", what, file=sys.stderr, flush=True)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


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


def describe(accessible):
    try:
        return f"{accessible.getRoleName()} {accessible.name!r}"
    except GLib.GError:
        return "an object gone since"


def events_during(kinds, action, until, seconds=10, settle=0):
    """The events of the given kinds that come while action runs and until until(events)
    holds, and for settle seconds more, or for seconds at the most; the list's attribute met
    says whether until held, as the events came."""
    seen = EventList()
    expired = []

    def listener(event):
        seen.append(event)
        if not seen.met and until(seen):
            seen.met = True
            if settle:
                GLib.timeout_add(int(settle * 1000), lambda: pyatspi.Registry.stop() and False)
            else:
                pyatspi.Registry.stop()

    def time_out():
        expired.append(True)
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(listener, *kinds)
    GLib.timeout_add(200, lambda: action() and False)
    limit = GLib.timeout_add(seconds * 1000, time_out)
    pyatspi.Registry.start()
    if not expired:
        # Left in place, it would end the next loop before that loop's time.
        GLib.source_remove(limit)
    pyatspi.Registry.deregisterEventListener(listener, *kinds)
    return seen


class EventList(list):
    met = False


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=20)


def last_focus(events):
    gained = [e.source for e in events if e.type.startswith("object:state-changed:focused") and e.detail1 == 1]
    return gained[-1] if gained else None


def is_cell_of(accessible, table, column=None, name=None):
    try:
        if accessible is None or accessible.getRole() != pyatspi.ROLE_TABLE_CELL or accessible.parent != table:
            return False
        if column is not None and table.queryTable().getColumnAtIndex(accessible.getIndexInParent()) != column:
            return False
        return name is None or accessible.name == name
    except GLib.GError:
        return False  # gone since its event, as a closed cell editor is


def focus_lands_on_cell(keys, table, what, column=0, name=None):
    """The reader hears the focus move to a cell of table after keys: the last focus event
    names the cell, not the table, whose own focus event Qt sends after the widget's. Like a
    reader, the client hears name changes too, by which libatspi keeps the names it holds."""
    kinds = ["object:state-changed:focused", "object:property-change:accessible-name"]
    events = events_during(kinds, lambda: key(*keys), lambda seen: is_cell_of(last_focus(seen), table, column, name))
    focused = last_focus(events)
    # Read as the event comes, since a reader reads it then: a name that a client still keeps
    # from before the edit would be heard.
    check(events.met, f"{what}: the focus ends on {describe(focused) if focused else 'nothing'}, "
                      f"not on the cell{f' named {name!r}' if name else ''}")


class Bus:
    """Raw calls on the accessibility bus, for the questions that pyatspi would refuse or wait
    for too long: each call has a time limit and its error is an answer too."""

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def property(self, accessible, interface, name):
        reply = self.connection.call_sync(accessible.app.bus_name, accessible.path, "org.freedesktop.DBus.Properties",
                                          "Get", GLib.Variant("(ss)", ("org.a11y.atspi." + interface, name)), None,
                                          Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    def call(self, accessible, interface, method, signature=None, args=None, seconds=5):
        """The answer, or the error's message when the call failed; None when no answer came."""
        parameters = GLib.Variant(signature, args) if signature else None
        try:
            reply = self.connection.call_sync(accessible.app.bus_name, accessible.path, "org.a11y.atspi." + interface,
                                              method, parameters, None, Gio.DBusCallFlags.NONE, seconds * 1000, None)
            return reply.unpack() if reply is not None else ()
        except GLib.Error as error:
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                return None
            return error.message


# Calls with offsets far outside any text, none of which may change a text once its offsets
# are clamped into it: empty ranges, empty insertions, selections and the caret.
OUTSIDE_OFFSETS = [
    ("EditableText", "DeleteText", "(ii)", (1, INT_MIN)),
    ("EditableText", "DeleteText", "(ii)", (INT_MAX, INT_MIN)),
    ("EditableText", "CutText", "(ii)", (INT_MAX, 0)),
    ("EditableText", "CopyText", "(ii)", (INT_MIN, INT_MAX)),
    ("EditableText", "InsertText", "(isi)", (INT_MIN, "", 0)),
    ("EditableText", "InsertText", "(isi)", (INT_MAX, "", INT_MIN)),
    ("Text", "SetSelection", "(iii)", (0, INT_MIN, 3)),
    ("Text", "SetSelection", "(iii)", (INT_MIN, INT_MAX, INT_MIN)),
    ("Text", "AddSelection", "(ii)", (INT_MAX, INT_MIN)),
    ("Text", "RemoveSelection", "(i)", (INT_MIN,)),
    ("Text", "SetCaretOffset", "(i)", (INT_MIN,)),
    ("Text", "SetCaretOffset", "(i)", (INT_MAX,)),
    ("Text", "GetText", "(ii)", (INT_MIN, INT_MAX)),
    ("Text", "GetTextAtOffset", "(iu)", (INT_MIN, 1)),
    ("Text", "GetTextBeforeOffset", "(iu)", (INT_MAX, 3)),
    ("Text", "GetTextAfterOffset", "(iu)", (INT_MIN, 5)),
    ("Text", "GetCharacterExtents", "(iu)", (INT_MAX, 0)),
    ("Text", "GetRangeExtents", "(iiu)", (INT_MIN, INT_MAX, 0)),
    ("Text", "GetRangeExtents", "(iiu)", (INT_MAX - 1, INT_MAX, 1)),
    ("Text", "GetAttributeRun", "(ib)", (INT_MIN, False)),
    ("Text", "GetOffsetAtPoint", "(iiu)", (INT_MAX, INT_MIN, 1)),
    ("Text", "ScrollSubstringTo", "(iiu)", (INT_MIN, INT_MAX, 0)),
    ("Accessible", "GetChildAtIndex", "(i)", (INT_MIN,)),
    ("Component", "GetAccessibleAtPoint", "(iiu)", (INT_MIN, INT_MAX, 1)),
]


def survives(bus, accessible, what):
    """Ends the client when the window no longer answers: nothing after would."""
    if not check(isinstance(bus.call(accessible, "Accessible", "GetRole"), tuple), f"the window died on {what}"):
        sys.exit(f"FAIL: {len(failures)} failures, the last of which ended the window")


def outside_offsets_change_nothing(bus, accessible):
    """Every call answers, the window lives on, and a text stays as it was."""
    text = accessible.queryText().getText(0, -1) if "Text" in pyatspi.listInterfaces(accessible) else None
    for interface, method, signature, args in OUTSIDE_OFFSETS:
        answer = bus.call(accessible, interface, method, signature, args)
        survives(bus, accessible, f"{describe(accessible)}: {method}{args}")
        if not check(answer is not None, f"{describe(accessible)}: {method}{args} got no answer"):
            return False
    if text is not None:
        check(accessible.queryText().getText(0, -1) == text, f"{describe(accessible)}: text changed")
    return True


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def editable_text(accessible):
    """The editing interface, which every text of the window offers, read-only or not."""
    if check("EditableText" in pyatspi.listInterfaces(accessible), f"{describe(accessible)} offers no EditableText"):
        return accessible.queryEditableText()
    return None


def field_edits_clamp_their_offsets(bus, field):
    """The count field's editing interface: offsets outside the text are clamped into it, an
    end of -1 is the end of the text, and the typed-in text reaches the field as typing does."""
    edit = editable_text(field)
    if edit is None:
        return
    check(edit.insertText(INT_MAX, "5", 1) and text_of(field) == "105", f"insert beyond the end: {text_of(field)!r}")
    check(edit.deleteText(2, -1) and text_of(field) == "10", f"delete to the end: {text_of(field)!r}")
    check(edit.insertText(INT_MIN, "-", 1) and text_of(field) == "-10", f"insert before the start: {text_of(field)!r}")
    check(edit.deleteText(INT_MIN, 1) and text_of(field) == "10", f"delete from before the start: {text_of(field)!r}")
    # A length past the text's own must not append what lies beyond it in memory.
    bus.call(field, "EditableText", "InsertText", "(isi)", (2, "0", 1000))
    check(text_of(field) == "100", f"insert with a length past its text: {text_of(field)!r}")
    check(edit.setTextContents("10") and text_of(field) == "10", "set the whole text")
    check(field.queryValue().currentValue == 10, "value after the edits")


def field_selection_and_value_clamp(field):
    """Selection offsets outside the text are clamped into it, where setSelection(0, INT_MIN, 3)
    once took end - start; a value outside the field's range is held at its end."""
    text = field.queryText()
    text.setSelection(0, INT_MIN, 3)
    check(tuple(text.getSelection(0)) == (0, 2), f"selection clamped into the text: {tuple(text.getSelection(0))}")
    text.removeSelection(0)
    for value, expected in [(1e300, INT_MAX), (-1e300, INT_MIN), (float("nan"), INT_MIN), (10, 10)]:
        field.queryValue().currentValue = value
        check(field.queryValue().currentValue == expected, f"value set to {value}: {field.queryValue().currentValue}")


def cells_refuse_edits(stock):
    cells = stock.queryTable()
    for index in range(stock.childCount):
        cell = stock.getChildAtIndex(index)
        if cell.getRole() not in CELL_ROLES:
            continue
        before = text_of(cell)
        edit = editable_text(cell)
        if edit is None:
            return
        edit.deleteText(0, -1)
        edit.insertText(0, "9", 1)
        edit.setTextContents("9")
        check(text_of(cell) == before, f"{describe(cell)}: a read-only cell changed to {text_of(cell)!r}")
    check(cells.getAccessibleAt(0, 0).name == "1", "the first stock cell")


def editor_edits_reach_the_cell(stock, editor):
    edit = editable_text(editor)
    if edit is None:
        return
    cell = stock.queryTable().getAccessibleAt(0, 0)
    check(edit.insertText(INT_MAX, "7", 1) and text_of(editor) == "17", f"editor insert: {text_of(editor)!r}")
    check(cell.name == "17", f"the cell under the editor reads {cell.name!r}")
    check(edit.deleteText(1, INT_MAX) and text_of(editor) == "1", f"editor delete: {text_of(editor)!r}")
    check(cell.name == "1", f"the cell under the editor reads {cell.name!r} again")


def long_range_extents_answer(bus, editor):
    """The limit that stays: Qt 6.4's bridge asks the geometry of every offset of a range in
    turn, each at a cost that grows with the text; a range over 2,000 characters still answers
    well within its time limit."""
    edit = editor.queryEditableText()
    edit.setTextContents("7" * 2000)
    started = time.monotonic()
    answer = bus.call(editor, "Text", "GetRangeExtents", "(iiu)", (0, -1, 0), seconds=30)
    check(isinstance(answer, tuple) and answer[2] > 0, f"extents of 2,000 characters: {answer!r}")
    step(f"extents of 2,000 characters in {time.monotonic() - started:.2f} s")
    edit.setTextContents("1")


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


def every_child_has_its_column(table):
    """getColumnAtIndex and getRowAtIndex name each child's own place: a data cell at row 0,
    a column header at no row, both in a column of the table."""
    cells = table.queryTable()
    for index in range(table.childCount):
        child = table.getChildAtIndex(index)
        column = cells.getColumnAtIndex(index)
        row = cells.getRowAtIndex(index)
        inside = 0 <= column < cells.nColumns
        if child.getRole() == pyatspi.ROLE_TABLE_CELL:
            found = cells.getAccessibleAt(0, column) if inside else None
            expected_row = 0
        elif child.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER:
            found = cells.getColumnHeader(column) if inside else None
            expected_row = -1
        else:
            continue
        if not check(row == expected_row and found is not None and found.path == child.path,
                     f"{table.name}: child {index}, {describe(child)}, answers row {row} column {column}"):
            return


def only_what_is_on_screen_shows(table):
    """A child shows exactly when some of it lies inside the table's frame, 2 pixels wide."""
    area = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    frame = 2
    shown = 0
    for index in range(table.childCount):
        child = table.getChildAtIndex(index)
        box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        inside = box.x < area.x + area.width - frame and area.x + frame < box.x + box.width
        showing = child.getState().contains(pyatspi.STATE_SHOWING)
        shown += showing
        if not check(showing == inside, f"{table.name}: {describe(child)} at x {box.x} (table at {area.x}..."
                                        f"{area.x + area.width}) {'shows' if showing else 'does not show'}"):
            return
    check(0 < shown < table.childCount, f"{table.name}: {shown} of {table.childCount} children show")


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


def is_notice(event):
    return (event.type.startswith("object:state-changed:showing") and event.detail1 == 1
            and event.source.getRole() == pyatspi.ROLE_NOTIFICATION and bool(event.source.name))


# Orca passes over every event not about the focus while it has more than this many queued,
# and a notice is such an event.
ORCA_FLOOD = 50


def heard_notice(events, what):
    """A command that a sighted user sees answered on the status line is announced: a notice
    with the line's text shows, and few enough events come with it for Orca to speak it."""
    check(len(events) < ORCA_FLOOD, f"{what}: {len(events)} events in one burst, a flood to Orca")
    notices = [e.source for e in events if is_notice(e)]
    if check(notices, f"{what}: no notice showed"):
        notice = notices[-1]
        line = notice.parent
        check(line is not None and line.name == notice.name,
              f"{what}: the notice says {notice.name!r}, the line {line.name if line else None!r}")
        step(f"{what} announced among {len(events)} events: {notice.name}")


def qt_bridge_questions_answer(bus, field, stock):
    """Questions that Qt 6.4's own bridge crashes or freezes on, which the window answers."""
    cell = stock.queryTable().getAccessibleAt(0, 0)
    started = time.monotonic()
    answer = bus.call(cell, "Table", "GetNRows")
    survives(bus, field, "a table question asked of a cell")
    check(isinstance(answer, str), f"a table question asked of a cell answers {answer!r}, not an error")
    answer = bus.call(field, "Text", "GetRangeExtents", "(iiu)", (0, INT_MAX, 0))
    survives(bus, field, "the extents of the range 0..INT_MAX")
    check(isinstance(answer, tuple) and answer[2] > 0, f"extents of the range 0..INT_MAX: {answer!r}")
    answer = bus.call(field, "Text", "GetBoundedRanges", "(iiiiuuu)", (0, 0, 2000, 2000, 0, 0, 0))
    survives(bus, field, "the bounded ranges")
    check(answer == ([],), f"bounded ranges: {answer!r}")
    step(f"bridge questions answered in {time.monotonic() - started:.2f} s")


def image_of_the_chain(bus, app, chain):
    """The picture is an image to a reader: it names the Image interface, whose description
    gives the first 20 kinds, and whose size and place are the picture's."""
    picture = find(app, pyatspi.ROLE_IMAGE)
    if not check(picture is not None, "no image in the window"):
        return
    interfaces = pyatspi.listInterfaces(picture)
    if not check("Image" in interfaces, f"the picture offers {interfaces}, no Image"):
        return
    expected = f"Wimpelkette, {len(chain)} Wimpel: {', '.join(map(str, chain[:20]))}, …"
    description = picture.queryImage().imageDescription
    check(description == expected, f"the picture's description is {description!r}")
    box = picture.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    size = bus.call(picture, "Image", "GetImageSize")
    check(size == (box.width, box.height), f"the image's size {size}, the picture's {box.width} x {box.height}")
    place = bus.call(picture, "Image", "GetImagePosition", "(u)", (pyatspi.DESKTOP_COORDS,))
    check(place == (box.x, box.y), f"the image at {place}, the picture at {box.x}, {box.y}")


def solve_shows_notice(button):
    return events_during(["object"], lambda: button.queryAction().doAction(0), lambda seen: any(map(is_notice, seen)),
                         settle=0.5)


def shrinking_is_heard(bus, field, button, solution):
    """A shorter chain takes children from the solution table, and every client that follows
    the table's children hears of it, not only one that listens for state changes too. The
    count field's value is set by the Value method, on which the window once crashed."""
    before = solution.childCount
    answer = bus.call(field, "Value", "SetCurrentValue", "(d)", (1.0,))
    survives(bus, field, "the Value method SetCurrentValue")
    check(answer == (), f"SetCurrentValue answers {answer!r}")
    # The press is done before the next call is answered: else a client that asks at once
    # hears the old child count, and then finds no child below it.
    counts = []

    def press_and_count():
        bus.call(button, "Action", "DoAction", "(i)", (0,))
        counts.append(bus.property(solution, "Accessible", "ChildCount"))

    kinds = ["object:children-changed"]
    events = events_during(kinds, press_and_count,
                           lambda seen: any(e.type.endswith("remove") and e.source == solution for e in seen), seconds=4)
    check(counts == [2], f"right after the press the table has {counts} children, not the chain's 2")
    check(events.met, f"the solution table went from {before} children to {solution.childCount}, and no "
                      f"children-changed:remove said so within 4 s")
    bus.call(field, "Value", "SetCurrentValue", "(d)", (10.0,))
    events = events_during(kinds, lambda: button.queryAction().doAction(0),
                           lambda seen: any(e.type.endswith("add") and e.source == solution for e in seen), seconds=4)
    check(events.met and solution.childCount == before, f"the chain back: {solution.childCount} children")


# Calls and the answers they must get: (what is asked, interface, method, signature, arguments,
# answer). The stock table has 10 columns: child indexes 0 to 9 are its headers, 10 to 19 its
# cells, 20 is the editor's while one is open.
WRONG_ANSWERS_BEFORE = [
    ("stock", "Table", "GetRowColumnExtentsAtIndex", "(i)", (-1,), (False, -1, -1, 0, 0, False)),
    ("stock", "Table", "GetRowColumnExtentsAtIndex", "(i)", (3,), (True, -1, 3, 1, 1, False)),
    ("stock", "Table", "GetRowColumnExtentsAtIndex", "(i)", (13,), (True, 0, 3, 1, 1, False)),
    ("stock", "Table", "GetRowColumnExtentsAtIndex", "(i)", (20,), (False, -1, -1, 0, 0, False)),
    ("stock", "Table", "GetColumnAtIndex", "(i)", (20,), (-1,)),
    ("stock", "Table", "GetRowAtIndex", "(i)", (20,), (-1,)),
    ("stock", "Table", "GetColumnAtIndex", "(i)", (-1,), (-1,)),
    ("stock", "Table", "GetRowAtIndex", "(i)", (3,), (-1,)),
    ("stock", "Table", "GetRowAtIndex", "(i)", (13,), (0,)),
    ("cell", "EditableText", "SetTextContents", "(s)", ("9",), (False,)),
    ("cell", "EditableText", "InsertText", "(isi)", (0, "9", 1), (False,)),
    ("cell", "EditableText", "DeleteText", "(ii)", (0, -1), (False,)),
    ("header", "EditableText", "SetTextContents", "(s)", ("9",), (False,)),
    ("header", "EditableText", "DeleteText", "(ii)", (0, -1), (False,)),
    ("field", "EditableText", "SetTextContents", "(s)", ("ä😀1",), (True,)),
    ("field", "Text", "GetCharacterAtOffset", "(i)", (0,), (228,)),
    ("field", "Text", "GetCharacterAtOffset", "(i)", (1,), (0x1F600,)),
    ("field", "Text", "GetCharacterAtOffset", "(i)", (3,), (ord("1"),)),
    ("field", "Text", "GetCharacterAtOffset", "(i)", (4,), (0,)),
    ("field", "EditableText", "DeleteText", "(ii)", (2, 2), (False,)),
    ("field", "EditableText", "SetTextContents", "(s)", ("10",), (True,)),
    ("field", "EditableText", "SetTextContents", "(s)", ("10",), (False,)),
]


def wrong_answers_are_mended(bus, stock, field):
    objects = {"stock": stock, "cell": stock.queryTable().getAccessibleAt(0, 0), "header": stock.getChildAtIndex(0),
               "field": field}
    for what, interface, method, signature, args, expected in WRONG_ANSWERS_BEFORE:
        answer = bus.call(objects[what], interface, method, signature, args)
        check(answer == expected, f"{what}: {method}{args} answers {answer!r}, not {expected!r}")


def first_tab_after_each_solve(bus, app, solution, field):
    """After each new chain the first Tab from "Lösung" into the solution table is heard: the
    table's focus and then its current cell's, 10 times in a row."""
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, "Lösung")
    shuffle = find(app, pyatspi.ROLE_PUSH_BUTTON, "Zufall")
    kinds = ["object:state-changed:focused"]
    events_during(kinds, lambda: key("ctrl+Tab", "Tab"), lambda seen: last_focus(seen) == button)
    heard = 0
    for attempt in range(10):
        events_during(["object"], lambda: bus.call(shuffle, "Action", "DoAction", "(i)", (0,)),
                      lambda seen: any(map(is_notice, seen)))
        length = len(events_during(["object"], lambda: key("space"), lambda seen: any(map(is_notice, seen))))
        events = events_during(kinds, lambda: key("Tab"), lambda seen: is_cell_of(last_focus(seen), solution))
        gained = [describe(e.source) for e in events if e.detail1 == 1]
        table_first = len(gained) >= 2 and gained[-2] == describe(solution)
        heard += events.met and table_first
        step(f"Tab {attempt + 1} after a solve of {length} events: focus on {', then '.join(gained)}")
        events_during(kinds, lambda: key("shift+Tab"), lambda seen: last_focus(seen) == button)
    check(heard == 10, f"{heard} of 10 first Tabs after a solve gave the table's focus and then its current cell's")


def is_first_entry(item):
    """Whether item is a menu entry, the first of its menu that works."""
    try:
        if item is None or item.getRole() != pyatspi.ROLE_MENU_ITEM:
            return False
        entries = [c for c in item.parent if c.getRole() == pyatspi.ROLE_MENU_ITEM
                   and c.getState().contains(pyatspi.STATE_ENABLED)]
        return bool(entries) and entries[0].name == item.name
    except GLib.GError:
        return False


def keys_open_the_menu(keys, table, what):
    """Shift+F10 and the menu key open the table's menu with its first working entry focused,
    and Escape hands the focus back to the table's cell."""
    kinds = ["object:state-changed:focused"]
    events = events_during(kinds, lambda: key(keys), lambda seen: is_first_entry(last_focus(seen)))
    focused = last_focus(events)
    check(events.met, f"{keys} in {what}: the focus ends on {describe(focused) if focused else 'nothing'}, "
                      f"not on the menu's first entry")
    focus_lands_on_cell(["Escape"], table, f"Escape in the menu that {keys} opened in {what}", column=None)

def main():
    step("waiting for the program on the bus")
    app = application()
    bus = Bus()
    frame = app.getChildAtIndex(0)
    check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Form1",
          f"window is {frame.getRoleName()} {frame.name!r}")
    stock = find(app, pyatspi.ROLE_TABLE, "Wimpelsorten")
    solution = find(app, pyatspi.ROLE_TABLE, "Lösung")
    field = find(app, pyatspi.ROLE_SPIN_BUTTON)
    if not check(stock is not None and solution is not None and field is not None, "tables or count field not found"):
        sys.exit("FAIL: the window's controls are not there")

    step("cell extents and places")
    for table in (stock, solution):
        extents_answer_every_cell(table)
        every_child_has_its_column(table)

    step("count field text and name")
    check(field.name == "Anzahl verschiedener Wimpel", f"count field named {field.name!r}")
    labels = [r for r in field.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(not labels, "the count field is named twice, by its name and by a label: Where Am I says both")
    check(field.queryValue().currentValue == 10, "count field value")
    check(text_questions_return(field, "count field") == "10", "count field text")

    step("count field editing")
    field_selection_and_value_clamp(field)
    field_edits_clamp_their_offsets(bus, field)
    cells_refuse_edits(stock)
    qt_bridge_questions_answer(bus, field, stock)

    step("cell editor text and editing")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Form1$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL, timeout=20)
    key("F2")
    editor = None
    for _ in range(100):
        editor = find(stock, pyatspi.ROLE_TEXT)
        if editor is not None:
            break
        time.sleep(0.05)
    if check(editor is not None, "no cell editor after F2"):
        check(text_questions_return(editor, "cell editor") == "1", "cell editor text")
        editor_edits_reach_the_cell(stock, editor)
        outside_offsets_change_nothing(bus, editor)
        long_range_extents_answer(bus, editor)
    focus_lands_on_cell(["Escape"], stock, "Escape in the cell editor", name="1")

    step("typing into a stock cell")
    focus_lands_on_cell(["5", "Return"], stock, "5 and Return in a stock cell", name="5")
    focus_lands_on_cell(["1", "Return"], stock, "1 and Return in a stock cell", name="1")

    step("Up and Down in the count field")
    kinds = ["object:state-changed:focused"]
    events_during(kinds, lambda: key("ctrl+Tab"), lambda seen: last_focus(seen) == field)
    for keys, value in [("Up", 11), ("Down", 10)]:
        kinds = ["object:property-change:accessible-value"]
        events = events_during(kinds, lambda: key(keys), lambda seen: any(e.source == field for e in seen))
        check(any(e.source == field for e in events), f"{keys}: no value change from the count field")
        check(field.queryValue().currentValue == value, f"{keys}: value {field.queryValue().currentValue}")

    # Two Tabs reach the solution table, Ctrl+Tab and Tab the stock table again: the reader
    # hears the current cell at once, and a step to the next cell names only that cell.
    step("focus into the tables")
    focus_lands_on_cell(["Tab", "Tab"], solution, "Tab into the solution table")
    focus_lands_on_cell(["Right"], solution, "Right in the solution table", column=1)
    focus_lands_on_cell(["Left", "ctrl+Tab", "Tab"], stock, "Ctrl+Tab and Tab into the stock table")

    # Every event of the window while the first solve writes the solution table: a notice, the
    # new children, and the new names of the cells that show, which clients keep until told.
    step("pressing Lösung")
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, "Lösung")
    kinds = ["object"]

    def solved(seen):
        added = any(e.type.startswith("object:children-changed:add") and e.source == solution for e in seen)
        return added and any(map(is_notice, seen)) and solution.childCount == 344

    changes = events_during(kinds, lambda: button.queryAction().doAction(0), solved, settle=1)
    renamed = {e.source.path for e in changes if e.type.startswith("object:property-change:accessible-name")}
    check(solution.queryTable().getAccessibleAt(0, 0).path in renamed, "no name change from the first solution cell")
    check(any(e.type.startswith("object:text-changed") and e.source.parent == solution for e in changes),
          "no text-changed event from the solution table's current cell")
    check(any(e.type.startswith("object:children-changed") and e.source == solution for e in changes),
          f"the solution table has {solution.childCount} children now, and no children-changed event said so")
    heard_notice(changes, "Lösung")

    step("reading the chain")
    cells = solution.queryTable()
    check(cells.nColumns == 172 and cells.nRows == 1, f"solution table is {cells.nRows} x {cells.nColumns}")
    chain = [int(cells.getAccessibleAt(0, column).name) for column in range(cells.nColumns)]
    check(chain == START_UP_CHAIN, f"chain read: {chain}")
    positions = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
    check(positions == [str(p) for p in range(1, 173)], "column headers are not the positions")
    extents_answer_every_cell(solution)
    every_child_has_its_column(solution)
    only_what_is_on_screen_shows(solution)

    step("the chain picture as an image")
    image_of_the_chain(bus, app, chain)

    step("a shorter chain")
    shrinking_is_heard(bus, field, button, solution)

    step("answers once wrong")
    wrong_answers_are_mended(bus, stock, field)

    step("the first Tab after each solve")
    first_tab_after_each_solve(bus, app, solution, field)

    step("menus by key")
    focus_lands_on_cell(["Tab"], solution, "Tab into the solution table", column=None)
    for keys in ("shift+F10", "Menu"):
        keys_open_the_menu(keys, solution, "the solution table")
    focus_lands_on_cell(["shift+Tab", "shift+Tab", "shift+Tab"], stock, "Shift+Tab into the stock table", column=None)
    for keys in ("shift+F10", "Menu"):
        keys_open_the_menu(keys, stock, "the stock table")

    step("pressing Zufall")
    shuffle = find(app, pyatspi.ROLE_PUSH_BUTTON, "Zufall")
    heard_notice(events_during(kinds, lambda: shuffle.queryAction().doAction(0),
                               lambda seen: any(map(is_notice, seen)), settle=1), "Zufall")

    # Every object but the cells and headers past the first two of each table, which answer
    # alike and would make the run long.
    step("offsets outside the texts, on every kind of object")
    asked = [frame] + list(pyatspi.findAllDescendants(
        frame, lambda a: a.getRole() not in CELL_ROLES or a.getIndexInParent() in (0, 1, a.parent.childCount - 1)))
    for accessible in asked:
        if not outside_offsets_change_nothing(bus, accessible):
            break
    step(f"{len(asked)} objects asked")

    if failures:
        sys.exit(f"{len(failures)} failures")
    print("all AT-SPI questions answered")


if __name__ == "__main__":
    main()
