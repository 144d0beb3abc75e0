// The undo history of a string grid: what a step holds, and the limits of steps and of
// texts beyond which the oldest go.
#include "testing/grid_harness.h"
#include "widgets/grid_history.h"
#include "widgets/string_grid.h"

#include <QTest>

using namespace wimpel;

namespace {

// Writes text into column col of row 1 as one step named after the text.
void recordText(GridHistory &history, TStringGrid &grid, int col, const QString &text)
{
    history.record(text, [&] { grid.setCellText(col, 1, text); });
}

} // namespace

class GridHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void thousandAndFirstStepDropsTheFirst();
    void oldestStepsGoBeyondTextLimit();
    void newestStepStaysWhateverItsSize();
    void noChangeIsNoStep();
};

void GridHistoryTest::thousandAndFirstStepDropsTheFirst()
{
    const auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    GridHistory history(grid, {});
    for (int step = 1; step <= 1001; ++step)
        recordText(history, grid, 0, QString::number(step));
    QCOMPARE(history.steps().count(), 1000);
    for (int step = 0; step < 1000; ++step)
        history.undo();
    // The state after the first step is as far back as it goes.
    QCOMPARE(grid.cellText(0, 1), "1");
    QVERIFY(!history.steps().canUndo());
    history.undo();
    QCOMPARE(grid.cellText(0, 1), "1");
    history.redo();
    QCOMPARE(grid.cellText(0, 1), "2");
}

void GridHistoryTest::oldestStepsGoBeyondTextLimit()
{
    const auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    // Each step holds "12" and ten characters: 24 bytes; four fit into 100 bytes.
    GridHistory history(grid, {1000, 100});
    const QString ten(10, u'x');
    for (int col = 0; col < 5; ++col)
        recordText(history, grid, col, ten);
    QCOMPARE(history.steps().count(), 4);
    QCOMPARE(history.textBytes(), 96);
    for (int step = 0; step < 5; ++step)
        history.undo();
    QCOMPARE(grid.cellText(0, 1), ten);
    for (int col = 1; col < 5; ++col)
        QCOMPARE(grid.cellText(col, 1), "12");
    // The steps kept redo as before they were moved.
    for (int step = 0; step < 4; ++step)
        history.redo();
    for (int col = 0; col < 5; ++col)
        QCOMPARE(grid.cellText(col, 1), ten);
}

void GridHistoryTest::newestStepStaysWhateverItsSize()
{
    const auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    GridHistory history(grid, {1000, 100});
    recordText(history, grid, 0, "7");
    const QString long_(1000, u'y');
    recordText(history, grid, 1, long_);
    QCOMPARE(history.steps().count(), 1);
    QCOMPARE(history.textBytes(), (2 + 1000) * 2);
    history.undo();
    QCOMPARE(grid.cellText(1, 1), "12");
    QCOMPARE(grid.cellText(0, 1), "7");
}

void GridHistoryTest::noChangeIsNoStep()
{
    const auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    GridHistory history(grid, {});
    history.add("leer", {});
    recordText(history, grid, 0, "12");
    QCOMPARE(history.steps().count(), 0);
}

QTEST_MAIN(GridHistoryTest)
#include "grid_history_test.moc"
