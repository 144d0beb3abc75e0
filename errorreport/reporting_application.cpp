// The application object with the default exception report around every event.
#include "errorreport/reporting_application.h"

#include "errorreport/error_report.h"

#include <malloc.h>

namespace wimpel {

namespace {

// One heap for every thread, set before Qt starts its threads. glibc gives each thread a
// heap of its own that reserves 64 MiB of address space: under an address-space limit Qt's
// few threads took some 400 MiB of it, and with the rest gone Qt's painting waited forever
// for a helper thread that could not start.
int &withOneHeap(int &argc)
{
    mallopt(M_ARENA_MAX, 1);
    return argc;
}

} // namespace

ReportingApplication::ReportingApplication(int &argc, char **argv) : QApplication(withOneHeap(argc), argv)
{
}

bool ReportingApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runReported(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace wimpel
