"""Drives the window "Suche Schritt für Schritt" through the real X server and reads it through
AT-SPI, as a keyboard and a screen reader user meet it. With "keys" every action by key:
F6 from the main window, the plain keys where the focus leaves them to the window, the Ctrl
variants in the step field and on the slider, Space on the slider and every mnemonic; each
key's effect is read from the step numbers and texts the window shows. With "reader" a
step's sentence, a cut's and the end's while playing, as the status line's notices."""
import faulthandler
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from accessibility_client import application, check, events_during, failures, find, is_notice, key, step

faulthandler.dump_traceback_later(100, exit=True)

TITLE = "Suche Schritt für Schritt – Wimpel"
# The start stock with 200 of kind 3: no chain, and more plain calls than the budget, so its
# count runs long enough for "Abbrechen" to find it running.
LONG_STOCK = "Bestand: 1 2 200 11 14 34 16 9 19 22"


def wait_for(what, condition, seconds=10):
    """Polls condition, which reads the window, until it holds; fails after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            if condition():
                if time.monotonic() > deadline - seconds + 1:
                    step(f"{what}: slow")
                return True
        except (GLib.GError, AttributeError, ValueError):
            pass  # an object read while the window rebuilds it
        if time.monotonic() > deadline:
            return check(False, f"{what}: not within {seconds} s")
        time.sleep(0.02)


def window_named(app, name):
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.name == name and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def focus_x_window(name):
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{name}$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL, timeout=20)


def x_windows():
    """The program's mapped X windows."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", os.environ["PROGRAM_PID"]],
                           capture_output=True, text=True, timeout=20).stdout
    return sorted(found.split())


class StepWindow:
    """The step window's objects that the checks read."""

    def __init__(self, frame):
        self.frame = frame
        self.panes = [find(frame, pyatspi.ROLE_PANEL, name) for name in ("Einfache Suche", "Mit Vorausschau")]
        self.play = pyatspi.findDescendant(frame, lambda a: a.name == "Abspielen/Pause")
        self.code = find(frame, pyatspi.ROLE_LIST, "Code der Suche")
        self.log = find(frame, pyatspi.ROLE_LIST, "Protokoll")
        self.predict = find(frame, pyatspi.ROLE_CHECK_BOX, "Vorhersagen")

    def label(self, root, start):
        found = pyatspi.findDescendant(root, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith(start))
        return found.name if found is not None else ""

    def step_of(self, side):
        """The step number that the counters of side (0 plain, 1 pruned) show."""
        return int(self.label(self.panes[side], "Schritt ").split()[1].replace(".", ""))

    def steps(self):
        return self.step_of(0), self.step_of(1)

    def playing(self):
        return self.play.getState().contains(pyatspi.STATE_CHECKED)

    def showing(self, accessible):
        return accessible.getState().contains(pyatspi.STATE_SHOWING)


def keys_move(window, keys, plain, pruned=0):
    key(*keys)
    wait_for(f"{' '.join(keys)}: steps {plain}, {pruned}", lambda: window.steps() == (plain, pruned))


def open_step_window(app):
    focus_x_window("Form1")
    key("F6")
    frame = None

    def shown():
        nonlocal frame
        frame = window_named(app, TITLE)
        return frame is not None

    if not wait_for("F6 opens the step window", shown, 20):
        sys.exit("FAIL: no step window")
    focus_x_window(TITLE)
    return StepWindow(frame)


def take_small_stock(window):
    """Alt+B and Down choose the first example, 2 1 3; its plain search has 45 steps."""
    key("alt+b", "Down")
    wait_for("Alt+B and Down take 2 1 3", lambda: window.label(window.frame, "Bestand: ") == "Bestand: 2 1 3")
    wait_for("2 1 3 is counted", lambda: window.label(window.panes[0], "Einfache Suche: ") == "Einfache Suche: 15 Aufrufe")


def keys_case(app):
    step("the long stock typed into the main window")
    focus_x_window("Form1")
    key("Right", "Right", "2", "0", "0", "Return")
    window = open_step_window(app)
    wait_for("the step window reads the typed stock", lambda: window.label(window.frame, "Bestand: ") == LONG_STOCK)
    take_small_stock(window)

    step("plain keys with the focus on the examples' box, which leaves them to the window")
    for keys, plain in [("Right", 1), ("Left", 0), ("n", 2), ("t", 26), ("Home", 0), ("r", 10), ("End", 45),
                        ("Home", 0)]:
        keys_move(window, [keys], plain)

    step("the controls' mnemonics")
    for keys, plain in [("alt+v", 1), ("alt+z", 0), ("alt+s", 2), ("alt+t", 26), ("alt+a", 0), ("alt+r", 10),
                        ("alt+e", 45), ("alt+a", 0)]:
        keys_move(window, [keys], plain)
    # The mnemonic chooses the search before the next key acts.
    keys_move(window, ["alt+u", "n"], 0, 2)
    keys_move(window, ["alt+i", "Right"], 1, 2)
    keys_move(window, ["Home"], 0, 2)

    step("the step field takes the plain keys; Ctrl with them moves the search")
    # The digits move the search only on Return, and plain Left only the field's cursor.
    key("alt+m", "3", "0", "Return")
    wait_for("30 and Return in the step field", lambda: window.steps() == (30, 2))
    for keys, plain in [("Left", 30), ("ctrl+Left", 29), ("ctrl+Right", 30), ("ctrl+Home", 0), ("ctrl+n", 2),
                        ("ctrl+t", 26), ("ctrl+End", 45), ("ctrl+Home", 0), ("ctrl+r", 10), ("ctrl+Home", 0)]:
        keys_move(window, [keys], plain, 2)

    step("playing: Ctrl+Space on a box that uses Space, Space on the slider")
    key("alt+w")  # "so schnell wie möglich"; the focus goes to its box, which uses Space
    key("ctrl+space")
    wait_for("Ctrl+Space plays to the end at full speed and stops",
             lambda: window.step_of(0) == 45 and not window.playing())
    key("Tab")
    keys_move(window, ["Home"], 0, 2)  # the slider's own Home: its first step
    keys_move(window, ["Right"], 1, 2)
    keys_move(window, ["ctrl+Right"], 2, 2)
    key("space")
    wait_for("Space on the slider plays to the end", lambda: window.step_of(0) == 45 and not window.playing())
    key("alt+w", "ctrl+Home")  # back to steps a second
    wait_for("Ctrl+Home", lambda: window.step_of(0) == 0)
    key("alt+l")
    wait_for("Alt+L plays", lambda: window.playing() and window.step_of(0) > 0)
    key("alt+l")
    wait_for("Alt+L again pauses", lambda: not window.playing())
    key("ctrl+Home")
    wait_for("Ctrl+Home after the pause", lambda: window.step_of(0) == 0)

    step("panes and predictions by mnemonic")
    key("alt+c")
    wait_for("Alt+C hides the code", lambda: not window.showing(window.code))
    key("alt+c")
    wait_for("Alt+C shows the code again", lambda: window.showing(window.code))
    key("alt+p")
    wait_for("Alt+P shows the log", lambda: window.showing(window.log) and window.log.childCount > 0)
    key("alt+o", "alt+v")
    wait_for("Alt+O and Alt+V ask", lambda: window.label(window.frame, "Welche Sorte") == "Welche Sorte kommt an Platz 2?")
    key("alt+2")
    wait_for("Alt+2 answers", lambda: window.label(window.frame, "1 von ") == "1 von 1 richtig" and window.steps() == (2, 2))
    key("alt+o")
    wait_for("Alt+O ends the predictions", lambda: not window.predict.getState().contains(pyatspi.STATE_CHECKED))

    # The menu is a window of its own on the X server, which the bridge does not list.
    step("the export menu")
    windows = x_windows()
    key("alt+x")
    wait_for("Alt+X opens the export menu", lambda: len(x_windows()) == len(windows) + 1)
    key("Escape")
    wait_for("Escape closes it", lambda: x_windows() == windows)

    step("the main window's stock again, its count stopped")
    key("alt+udiaeresis", "alt+h")
    wait_for("Alt+Ü reads the main window's stock", lambda: window.label(window.frame, "Bestand: ") == LONG_STOCK)
    wait_for("Alt+H stops its count",
             lambda: window.label(window.panes[0], "Einfache Suche: ").startswith("Einfache Suche: abgebrochen nach"))

    step("closing and opening again")
    key("alt+g")
    wait_for("Alt+G closes the window", lambda: window_named(app, TITLE) is None)
    open_step_window(app)
    wait_for("F6 shows it again as it was", lambda: window.label(window.frame, "Bestand: ") == LONG_STOCK)


def notices_say(window, keys, expected, what):
    """The status line's notice says expected after keys."""
    events = events_during(["object"], lambda: key(*keys),
                           lambda seen: any(is_notice(e) and e.source.name == expected for e in seen))
    heard = [e.source.name for e in events if is_notice(e)]
    check(events.met, f"{what}: the notices said {heard}, not {expected!r}")
    step(f"{what}: {expected}")


def reader_case(app):
    window = open_step_window(app)
    take_small_stock(window)
    notices_say(window, ["Right"], "Sorte 1 geht hier nicht: links daneben, auf Platz 1, hängt schon Sorte 1.",
                "a step's sentence")
    key("Home")
    wait_for("Home", lambda: window.steps() == (0, 0))
    notices_say(window, ["alt+u", "n"],
                "Sorte 2 geht hier nicht: danach blieben 4 Plätze, und Sorte 3 hätte noch 3 Wimpel, mehr als die "
                "Hälfte (2).", "the pruned search's first cut")
    # While playing, only the cuts and the end are told.
    notices_say(window, ["alt+w", "ctrl+Home", "ctrl+space"], "Die Kette ist fertig: 6 Wimpel.", "the end, played")


def main():
    step("waiting for the program on the bus")
    app = application()
    {"keys": keys_case, "reader": reader_case}[sys.argv[1]](app)
    if failures:
        sys.exit(f"{len(failures)} failures")
    print(f"the step window passed: {sys.argv[1]}")


if __name__ == "__main__":
    main()
