// The application object with the default exception report around every event.
#include "errorreport/reporting_application.h"

#include "errorreport/error_report.h"

namespace wimpel {

ReportingApplication::ReportingApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool ReportingApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runReported(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace wimpel
