// What an error box leaves behind in the window: none of its widgets outlives it, and the
// repaints after it find the style's cached header pixmaps again instead of adding new ones.
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/grid_harness.h"
#include "widgets/string_grid.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

#include <set>

using namespace wimpel;

namespace {

// The style as it is, recording the palettes by whose cache keys it caches header pixmaps.
class PaletteKeys : public QProxyStyle {
public:
    std::set<qint64> seen;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_HeaderSection)
            const_cast<PaletteKeys *>(this)->seen.insert(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

class ErrorBoxMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void boxesLeaveNothingBehind();
};

void ErrorBoxMemoryTest::boxesLeaveNothingBehind()
{
    auto *keys = new PaletteKeys;
    QApplication::setStyle(keys);
    std::unique_ptr<TForm1> form;
    QVERIFY(showNewForm(form));
    form->SG_Wimpelsorten->setCell(2, 1, "x");
    const auto boxAndRepaint = [&form] {
        const SeenBox box = answerBox([&form] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        settle();
        // As the window system has it repainted when the box goes.
        form->SG_Wimpelsorten->horizontalHeader()->viewport()->repaint();
        form->SG_Loesung->horizontalHeader()->viewport()->repaint();
        return box.shown;
    };
    QVERIFY(boxAndRepaint());
    const qsizetype widgets = QApplication::allWidgets().size();
    const std::set<qint64> afterFirst = keys->seen;
    QVERIFY(!afterFirst.empty());

    for (int box = 0; box < 5; ++box)
        QVERIFY(boxAndRepaint());
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    QCOMPARE(keys->seen.size(), afterFirst.size());
}

QTEST_MAIN(ErrorBoxMemoryTest)
#include "error_box_memory_test.moc"
