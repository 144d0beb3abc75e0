// Closes the main window on SIGINT, SIGTERM and SIGHUP, as its close box would, so that a
// terminal's Ctrl+C, a closed terminal or the end of a session still ends the program
// cleanly.
#pragma once

#include <QObject>

class QWidget;

namespace wimpel {

class SignalCloser : public QObject {
    Q_OBJECT

public:
    // Installs the handlers for the program's lifetime; first thing in main, before Qt
    // exists, so that no signal ends the process by its default action. Until the event loop
    // of the window's closer runs, a signal ends the process at once with exit code 0, with
    // what the platform start held written out and the stand-in runtime folder removed.
    // SIGPIPE is ignored.
    static void installHandlers();

    // Watches for the handlers' signals from the event loop, from its first turn on; one
    // instance at most.
    explicit SignalCloser(QWidget *window);

private:
    void closeWindow();

    QWidget *window;
};

} // namespace wimpel
