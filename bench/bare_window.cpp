// The baselines for the start-up benchmark: an empty Qt window of the main window's size,
// built the same way and doing nothing else; with --text it also shows one line of text,
// so that the font system's first start is in the baseline too. Like the program, it ends
// on SIGTERM through its event loop, which first handles what has already come, the first
// paint included; ended by the signal at once, it would be measured before its first paint
// and the program after its own.
#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <cstring>
#include <sys/signalfd.h>

int main(int argc, char *argv[])
{
    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    sigprocmask(SIG_BLOCK, &terminate, nullptr);
    const int terminations = signalfd(-1, &terminate, SFD_CLOEXEC);

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QSocketNotifier notifier(terminations, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &application, &QApplication::quit);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(870, 640);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *text = new QLabel(QStringLiteral("Anzahl verschiedener Wimpel:"), &window);
        text->move(88, 40);
        text->adjustSize();
    }
    window.show();
    return application.exec();
}
