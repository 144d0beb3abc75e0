// SIGTERM through the signal closer: the main window closes and every event loop ends, also
// the loop of an error box that was opened over no window.
#include "startup/signal_closer.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace wimpel;

class SignalCloserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SignalCloser::installHandlers(); }
    void sigtermEndsTheLoopOfABoxOverNoWindow();
};

void SignalCloserTest::sigtermEndsTheLoopOfABoxOverNoWindow()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SignalCloser closer(&window);

    // A report while no window was active has no parent, so closing the main window leaves
    // it open; as in the program, the box runs inside the application's loop.
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("wimpel"), QStringLiteral("Speicher voll."));
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        QTimer::singleShot(5000, &box, [&] {
            stillOpen = true;
            box.done(0);
        });
        box.exec();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY2(!stillOpen, "the box's loop ran on after SIGTERM");
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(SignalCloserTest)
#include "signal_closer_test.moc"
