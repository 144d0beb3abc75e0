// The application object: every exception that escapes an event handler ends in the
// default exception report, and the event loop goes on.
#pragma once

#include <QApplication>

namespace wimpel {

class ReportingApplication : public QApplication {
    Q_OBJECT

public:
    ReportingApplication(int &argc, char **argv);

    // Delivers every event of the program; an exception thrown while one is handled is
    // reported over the active window, and the event counts as not handled.
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace wimpel
