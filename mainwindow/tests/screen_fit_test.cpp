// The main window on screens of every size: the stored place and size where they fit the
// available area, else the window fitted into it; and the window on a small screen, whose
// scroll bars reach every control.
#include "mainwindow/screen_fit.h"
#include "mainwindow/tests/shown_form.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace wimpel;

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheAvailableArea_data();
    void fitsTheAvailableArea();
    void windowOnThisScreen();
};

void ScreenFitTest::fitsTheAvailableArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect stored(192, 114, 870, 640);
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << stored;
    QTest::newRow("exactly the window's bottom right") << QRect(0, 0, 1062, 754) << stored;
    QTest::newRow("a panel above, still room") << QRect(0, 30, 1280, 994) << stored;
    QTest::newRow("640x480") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    QTest::newRow("1024x768 at scale 3") << QRect(0, 0, 341, 256) << QRect(0, 0, 341, 256);
    QTest::newRow("1024x768, too narrow at the stored place") << QRect(0, 0, 1024, 768) << QRect(154, 114, 870, 640);
    QTest::newRow("800x800, narrower than the window") << QRect(0, 0, 800, 800) << QRect(0, 114, 800, 640);
    QTest::newRow("a panel above a small screen") << QRect(0, 28, 640, 452) << QRect(0, 28, 640, 452);
    QTest::newRow("a second screen to the right") << QRect(1280, 0, 1920, 1080) << QRect(1280, 114, 870, 640);
    QTest::newRow("no area") << QRect() << stored;
}

void ScreenFitTest::fitsTheAvailableArea()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(fittedToScreen(QRect(192, 114, 870, 640), available), expected);
}

// Run on screens of several sizes: the window lies inside the available area, and where it
// is smaller than the controls' extent, its scroll bars bring "Zufall" into view.
void ScreenFitTest::windowOnThisScreen()
{
    std::unique_ptr<TForm1> form;
    QVERIFY(showNewForm(form));
    const QRect available = form->screen()->availableGeometry();
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(form->frameGeometry().x())
                            .arg(form->frameGeometry().y())
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())));
    const bool small = available.width() < 870 || available.height() < 640;
    QCOMPARE(form->horizontalScrollBar()->isVisible() || form->verticalScrollBar()->isVisible(), small);
    if (!small)
        QCOMPARE(form->frameGeometry(), QRect(192, 114, 870, 640));

    // Scrolling brings every control into view, and "Zufall" at the right edge wholly.
    const auto shownPart = [&form](QWidget *control) {
        form->ensureWidgetVisible(control, 0, 0);
        return form->viewport()->rect() & QRect(control->mapTo(form->viewport(), QPoint(0, 0)), control->size());
    };
    for (QWidget *control :
         QList<QWidget *>{form->SG_Wimpelsorten, form->Label1, form->SpE_Anzahl, form->Button1, form->SG_Loesung})
        QVERIFY2(!shownPart(control).isEmpty(), qPrintable(control->objectName()));
    QCOMPARE(shownPart(form->Button2).size(), form->Button2->size());
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
