// The start routine: create the main window, show it, run the event loop, exit with 0.
#include "mainicon.xpm"
#include "signal_closer.h"
#include "standard_streams.h"
#include "unit1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int, char *argv[])
{
    openClosedStandardStreams();
    SignalCloser::installHandlers();
    // The program takes no command line: Qt sees only the started file's name, so its own
    // options are ignored like every other argument.
    char fallbackName[] = "wimpel";
    char *qtArgv[] = {argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);
    application.setWindowIcon(QIcon(QPixmap(MAINICON)));

    TForm1 form;
    Form1 = &form;
    SignalCloser closer(&form);
    form.show();
    application.exec();
    Form1 = nullptr;
    return 0;
}
