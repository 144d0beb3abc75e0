// Holds a text of the given number of mebibytes of "7" on the clipboard of the display that
// DISPLAY names and serves it, in increments where it is large, until it is killed; prints
// "owned" once the clipboard is its own.
#include <QApplication>
#include <QClipboard>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MEBIBYTES\n", argv[0]);
        return 2;
    }
    const qsizetype characters = qsizetype(std::atoi(argv[1])) << 20;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QGuiApplication::clipboard()->setText(QString(characters, u'7'));
    std::puts("owned");
    std::fflush(stdout);
    return application.exec();
}
