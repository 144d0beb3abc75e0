// Closes the main window on SIGINT and SIGTERM, as its close box would, so that a
// terminal's Ctrl+C or the end of a session still ends the program cleanly.
#pragma once

#include <QObject>

class QWidget;

class SignalCloser : public QObject {
    Q_OBJECT

public:
    // Installs the handlers for the program's lifetime; one instance at most.
    explicit SignalCloser(QWidget *window);

private:
    void closeWindow();

    QWidget *window;
};
