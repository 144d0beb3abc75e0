// The baselines for the start-up benchmark: an empty Qt window of the main window's size,
// built the same way and doing nothing else; with --text it also shows one line of text,
// so that the font system's first start is in the baseline too.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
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
