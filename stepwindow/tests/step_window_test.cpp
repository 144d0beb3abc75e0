#include "stepwindow/step_window.h"
#include <QTest>
class StepWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opens() {}
};
QTEST_MAIN(StepWindowTest)
#include "step_window_test.moc"
