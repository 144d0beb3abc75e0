// The baseline for the start-up benchmark: an empty Qt window of the main window's size,
// built the same way, doing nothing else.
#include <QApplication>
#include <QWidget>

int main(int, char *argv[])
{
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(870, 640);
    window.show();
    return application.exec();
}
