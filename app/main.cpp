// main: the start routine's checks, then the main window, shown until its event loop ends;
// exit with 0, or with 1 when no display can be used.
#include "accessibility/accessible_factory.h"
#include "app/mainicon.xpm"
#include "errorreport/error_report.h"
#include "errorreport/reporting_application.h"
#include "mainwindow/unit1.h"
#include "startup/platform_start.h"
#include "startup/runtime_folder.h"
#include "startup/signal_closer.h"
#include "startup/standard_streams.h"
#include "startup/start_environment.h"

#include <QIcon>
#include <QPixmap>

#include <cstdio>

using namespace wimpel;

int main(int, char *argv[])
{
    openClosedStandardStreams();
    SignalCloser::installHandlers();
    if (!displayNamed()) {
        std::fputs(noDisplayMessage, stderr);
        return 1; // a start that failed is the one exit that is no success
    }
    settleSessionBus();
    dropUnusableScale();
    const StandInRuntimeFolder runtimeFolder;

    // The program takes no command line: Qt sees only the application title, so its own
    // options are ignored like every other argument. Qt names the application after its
    // first argument and shows that name in place of an empty window title, so the title
    // itself, empty or not, is what it gets.
    QByteArray title = applicationTitle(QString::fromLocal8Bit(argv[0] ? argv[0] : "")).toLocal8Bit();
    char *qtArgv[] = {title.data(), nullptr};
    int qtArgc = 1;
    beginPlatformStart();
    ReportingApplication application(qtArgc, qtArgv);
    endPlatformStart();
    application.setWindowIcon(QIcon(QPixmap(MAINICON)));

    installAccessibleInterfaces();
    TForm1 form;
    Form1 = &form;
    SignalCloser closer(&form);
    form.show();
    application.exec();
    Form1 = nullptr;
    return 0;
}
