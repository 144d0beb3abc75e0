// The waits of the window tests for the state that their next step needs. On a busy machine
// a window becomes active, and a closed popup or box hands the activation and the focus back,
// some turns of the event loop later than on a quiet one; a key sent before then reaches no
// widget. Each wait is bounded, and none waits a fixed time.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QWidget>

// How long a test waits for a state that comes at once on a quiet machine, in milliseconds.
inline constexpr int stateWait = 5000;

// Whether window is the active window with the keyboard focus on it or inside it.
inline bool takesKeys(const QWidget &window)
{
    const QWidget *focus = QApplication::focusWidget();
    return window.isActiveWindow() && focus && (focus == &window || window.isAncestorOf(focus));
}

// Makes window the active window and waits until it is; false when it never becomes active.
[[nodiscard]] inline bool activated(QWidget &window)
{
    if (window.isActiveWindow())
        return true;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, stateWait);
}

// Puts the keyboard focus on widget, activating its window first where needed, and waits
// until the focus is there; false when it never comes.
[[nodiscard]] inline bool focused(QWidget &widget)
{
    if (!activated(*widget.window()))
        return false;
    widget.setFocus();
    return QTest::qWaitFor([&widget] { return QApplication::focusWidget() == &widget; }, stateWait);
}

// The widget with the keyboard focus, once one has it; nullptr when none gets it in time.
inline QWidget *focusedWidget()
{
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, stateWait);
    return QApplication::focusWidget();
}

// For a poll that waits for a window in front, such as a modal dialog: ready once that window
// takes keys, or once it has stood in front for the bound without, so that the test goes on
// and checks what it finds. A window that comes to the front again while no window is
// active, as a dialog after the box it opened has closed, is activated as a window manager
// would: the offscreen platform hands the activation to no one then.
class FrontWait {
public:
    bool ready(QWidget &window)
    {
        if (&window != seen) {
            seen = &window;
            activatedOnce = false;
            since.start();
        }
        if (!activatedOnce && !QApplication::activeWindow()) {
            activatedOnce = true;
            window.activateWindow();
        }
        return takesKeys(window) || since.hasExpired(stateWait);
    }

private:
    QPointer<QWidget> seen;
    bool activatedOnce = false;
    QElapsedTimer since;
};

// Where the keys went before a popup or a box opened: the active window and its focus.
// Whether the platform hands the activation back once the popup or box has closed, and
// when, is its own affair; the next key of a test must find its widget all the same.
struct KeyTarget {
    QPointer<QWidget> window = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();

    // That window active again, if it still shows, with the focus on whichever widget the
    // window gives it; false when it never comes.
    bool activeAgain() const
    {
        if (!window || !window->isVisible())
            return true;
        return activated(*window) && focusedWidget() != nullptr;
    }

    // That window active again and the focus back where it was, as after a menu, which
    // moves no focus.
    bool restored() const { return focus && focus->isVisible() ? focused(*focus) : activeAgain(); }
};
