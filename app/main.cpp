#include "unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TForm1 window;
    window.show();
    application.exec();
    return 0;
}
