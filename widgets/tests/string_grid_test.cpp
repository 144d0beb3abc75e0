// The string grid: its cell storage, the stock table's keys, clicks and editing, the current
// cell and column widths, the read-only solution table, and that both tables show what
// their sizes promise.
#include "testing/grid_harness.h"
#include "testing/model_check.h"
#include "testing/screen_pixels.h"
#include "testing/state_waits.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include <memory>

using namespace wimpel;

namespace {

// Reads the text as a view gets it, through the model's display role. The model has no row for the
// header, so its row 0 is grid row 1; cell() also answers for columns that are not shown, this
// does not.
QString shownCell(const TStringGrid &grid, int col)
{
    return grid.model()->index(0, col).data().toString();
}

// The counterpart for grid row 0, which the model hands out as horizontal header data instead of
// cells.
QString shownHeader(const TStringGrid &grid, int col)
{
    return grid.model()->headerData(col, Qt::Horizontal).toString();
}

// What an input method sends, to whatever has the focus, if that takes input method text.
bool sendFromInputMethod(QInputMethodEvent &event)
{
    // Looked up anew on each call, because an earlier event may have opened an editor and moved
    // the focus into it.
    QObject *focus = QGuiApplication::focusObject();
    QInputMethodQueryEvent query(Qt::ImEnabled);
    // The receiver fills in the query while it is being sent, so its value can be read only after
    // sendEvent. With no focus, an unanswered query or a disabled input method nothing is sent,
    // and the false makes the caller's QVERIFY fail.
    if (!focus || !QCoreApplication::sendEvent(focus, &query) || !query.value(Qt::ImEnabled).toBool())
        return false;
    QCoreApplication::sendEvent(focus, &event);
    return true;
}

// Sorted, since selectedIndexes() promises no order; callers compare the result with a list in
// ascending order and take its front and back as the lowest and highest marked column.
QList<int> selectedColumns(const TStringGrid &grid)
{
    QList<int> columns;
    for (const QModelIndex &index : grid.selectionModel()->selectedIndexes())
        columns << index.column();
    std::sort(columns.begin(), columns.end());
    return columns;
}

// The bounds of the text's ink in the cell as the grid paints it, in the cell's coordinates.
QRect inkOfCell(TStringGrid &grid, int col)
{
    const QRect cell = grid.visualRect(grid.model()->index(0, col));
    // visualRect() is in viewport coordinates and the grab is cut to it, so pixel (0, 0) of the
    // image is the cell's top left corner.
    const QImage image = grid.viewport()->grab(cell).toImage();
    // Uniting a null rectangle with another gives the other one, so the first dark pixel sets the
    // bounds and later ones widen them. A cell without dark pixels leaves it null, which the
    // caller can tell with isEmpty().
    QRect ink;
    // Ink is what is darker than half lightness, so this expects dark text on a light ground; a
    // marked cell or a dark frame would count as well.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Slots ending in _data fill the rows for the test of the same name. Storage, notification and
// column width tests use a bare grid that is never shown; the others need a focused window and
// take it from stockTable(), with ten columns that edit, or solutionTable(), with a hundred that
// do not. Each test makes its own table, so none depends on what another left behind.
class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTextsBeyondColumnCount();
    void returnsAnyTextUnchanged_data();
    void returnsAnyTextUnchanged();
    void notifiesBulkWritesOnce();

    void stockKeysEdit_data();
    void stockKeysEdit();
    void stockInputMethodEdits();
    void stockInputMethodComposesIntoClosedCell();
    void stockCtrlClickMarksOneRange();
    void stockLongTextStaysOnOneLine();
    void stockEnterClosesEditor();
    void stockKeysAfterEnterInOneBurst_data();
    void stockKeysAfterEnterInOneBurst();
    void stockTabWrapsInsideTable_data();
    void stockTabWrapsInsideTable();
    void stockMarksFromWhereTabMoved();
    void stockMovesAlongRowOne_data();
    void stockMovesAlongRowOne();
    void stockClicks();
    void stockChordsAreShortcuts_data();
    void stockChordsAreShortcuts();
    void stockOnlyPlainClickOpensCurrentCell_data();
    void stockOnlyPlainClickOpensCurrentCell();
    void doubleClick_data();
    void doubleClick();
    void clicksOnTwoCells_data();
    void clicksOnTwoCells();
    void markingShowsAtOnce_data();
    void markingShowsAtOnce();
    void currentCellStaysOnShownColumns_data();
    void currentCellStaysOnShownColumns();
    void keepsAColumnWidthOfItsOwn();

    void solutionIsReadOnly_data();
    void solutionIsReadOnly();
    void solutionNavigatesAndTabLeaves();

    void stockShowsEveryCellWithoutScrollBar();
    void solutionShowsBothRowsAndScrollBar();
    void solutionFollowsScrollBarThumbWhenLetGo();
};

// The column count limits what is shown, not what is stored: a text written beyond it is kept,
// appears when the grid grows and survives when it shrinks.
void StringGridTest::keepsTextsBeyondColumnCount()
{
    TStringGrid grid;
    checkModel(grid);
    grid.setColCount(3);
    // With three columns, 0 to 2 are shown, so column 7 is stored without the views having a place
    // for it.
    grid.setCell(7, 0, "8");
    grid.setCell(7, 1, "x");
    QCOMPARE(grid.colCount(), 3);
    QCOMPARE(grid.cell(7, 1), "x");

    grid.setColCount(8);
    QCOMPARE(shownCell(grid, 7), "x");
    QCOMPARE(shownHeader(grid, 7), "8");

    // A count below one is raised to one, down to the smallest 32-bit value, so the grid keeps a
    // column for its current cell.
    for (const std::int32_t below : {0, -1, INT32_MIN}) {
        grid.setColCount(below);
        QCOMPARE(grid.colCount(), 1);
    }
    // Seven columns have gone from view by now, yet the text is still stored, and the current cell
    // is on the one column left.
    QCOMPARE(grid.cell(7, 1), "x");
    QCOMPARE(grid.col(), 0);
    QCOMPARE(grid.row(), 1);

    // Writing an empty text clears this cell alone; the header of the same column keeps its "8".
    grid.setCell(7, 1, "");
    grid.setColCount(8);
    QCOMPARE(shownCell(grid, 7), QString());
    QCOMPARE(shownHeader(grid, 7), "8");
}

void StringGridTest::returnsAnyTextUnchanged_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the constructor would otherwise stop at the NUL and test just
    // "a".
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3);
    QTest::newRow("control characters") << QByteArray("\t\r\n\x1b\x7f");
    QTest::newRow("right to left") << QByteArray("\u05e9\u05dc\u05d5\u05dd \u202e12");
    QTest::newRow("markup") << QByteArray("<b>x</b>");
    // 1 << 20 is 1,048,576 bytes, to show that no length limit cuts a cell's text.
    QTest::newRow("a megabyte") << QByteArray(1 << 20, '7');
}

void StringGridTest::returnsAnyTextUnchanged()
{
    QFETCH(QByteArray, text);
    // toStdString() copies by length, so a NUL inside arrives in the grid too.
    const std::string bytes = text.toStdString();
    TStringGrid grid;
    checkModel(grid);
    grid.setColCount(2);
    // Of the two columns shown, 1 is the last; 600 lies far beyond. Rows 0 and 1 cover the header
    // and the cells, so each text passes through all four kinds of place.
    for (const int col : {1, 600}) {
        for (const int row : {0, 1}) {
            grid.setCell(col, row, bytes);
            QCOMPARE(grid.cell(col, row), bytes);
        }
    }
}

// A thousand writes in one turn of the event loop must cost the views one update for the cells and
// one for the header, even when the column count changes before it is sent.
void StringGridTest::notifiesBulkWritesOnce()
{
    TStringGrid grid;
    checkModel(grid);
    grid.setColCount(100);
    QSignalSpy cells(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy header(grid.model(), &QAbstractItemModel::headerDataChanged);

    // Columns 100 to 499 are written before they are shown. Column 499 gets "500" in its header
    // and 499 % 2 + 1 = "2" in its cell.
    for (int col = 0; col < 500; ++col) {
        grid.setCell(col, 0, std::to_string(col + 1));
        grid.setCell(col, 1, std::to_string(col % 2 + 1));
    }
    grid.setColCount(500);
    // Reading does not wait for the announcement: the new text is there before the event loop
    // turns.
    QCOMPARE(grid.cell(499, 0), "500");

    // The announcement is delivered here; counting the signals before this line would find none.
    QCoreApplication::processEvents();
    QCOMPARE(cells.count(), 1);
    QCOMPARE(header.count(), 1);
    QCOMPARE(shownCell(grid, 499), "2");
    QCOMPARE(shownHeader(grid, 499), "500");
}

void StringGridTest::stockKeysEdit_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    // Text the key event carries; typedAfter then goes key by key to whatever has the focus, and
    // expected is what cell (1, 1), "12" at first, holds in the end.
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digit replaces") << int(Qt::Key_7) << "7" << "" << "7";
    QTest::newRow("letter replaces") << int(Qt::Key_X) << "x" << "y" << "xy";
    // The key code says nothing here, so the cell must take the character from the event's text.
    QTest::newRow("Hebrew letter") << int(Qt::Key_unknown) << "\u05e9" << "" << "\u05e9";
    QTest::newRow("space") << int(Qt::Key_Space) << " " << "" << " ";
    QTest::newRow("Backspace clears") << int(Qt::Key_Backspace) << "" << "" << "";
    // The editor opens on "12" with the caret behind it, so typing "3" gives "123"; a selected
    // text would give "3".
    QTest::newRow("F2 keeps the text, caret at end") << int(Qt::Key_F2) << "" << "3" << "123";
    // The editor opens with "12" selected, so the "9" replaces it instead of giving "129".
    QTest::newRow("Enter selects the text") << int(Qt::Key_Return) << "" << "9" << "9";
    // clang-format on
}

// Works in column 1 so that a write to the wrong place shows: the cell to its left and the header
// above it are checked as well.
void StringGridTest::stockKeysEdit()
{
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(QString, typedAfter);
    QFETCH(QString, expected);
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    press(Qt::Key_Right);

    press(Qt::Key(key), Qt::NoModifier, keyText);
    // Asks for the focus only now, because the key before has opened the editor and these keys
    // belong in it.
    QTest::keyClicks(focusedWidget(), typedAfter);

    QVERIFY(grid.cellEditor());
    QCOMPARE(QApplication::focusWidget(), grid.cellEditor());
    // The editor is still open, so this also shows that typing reaches the stored text without
    // waiting for a commit.
    QCOMPARE(grid.cell(1, 1), expected.toStdString());
    QCOMPARE(grid.cell(0, 1), "12");
    QCOMPARE(grid.cell(1, 0), "2");
}

void StringGridTest::stockInputMethodEdits()
{
    auto harness = stockTable();
    QVERIFY(showFocused(*harness));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u00e4"));
    // Sent straight to the grid, without asking whether it accepts input method text; the next
    // test goes by way of the focus and does ask.
    QCoreApplication::sendEvent(harness->grid, &composed);
    QCOMPARE(harness->grid->cell(0, 1), "\u00e4");
}

// Composed text, its pre-edit first, goes into the closed current cell as typed keys do.
void StringGridTest::stockInputMethodComposesIntoClosedCell()
{
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    press(Qt::Key_Right);

    // Pre-edit text is provisional. It has to open the editor already, otherwise the composition
    // would have no place to be shown or to continue.
    QInputMethodEvent preedit(QStringLiteral("a"), {});
    QVERIFY(sendFromInputMethod(preedit));
    QVERIFY(grid.cellEditor());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u00e4"));
    QVERIFY(sendFromInputMethod(commit));
    QCOMPARE(grid.cell(1, 1), "\u00e4");
    QCOMPARE(grid.cell(0, 1), "12");
}

// A range marked with Shift and a Ctrl+click elsewhere leave one range marked, never two.
void StringGridTest::stockCtrlClickMarksOneRange()
{
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(grid, 4));
    // The plain click fixes the start of the range at column 2, and the Shift+click extends it to
    // 4.
    QCOMPARE(selectedColumns(grid), (QList<int>{2, 3, 4}));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 7));
    const QList<int> marked = selectedColumns(grid);
    QVERIFY(marked.contains(7));
    // Sorted columns without a gap number last - first + 1. Columns 4 to 7 give 4 = 7 - 4 + 1,
    // while 2, 3, 4 and 7 are also four but span six. Whether Ctrl+click marks one cell or a
    // longer range is left open.
    QCOMPARE(marked.size(), marked.back() - marked.front() + 1);
    QVERIFY(!grid.cellEditor());
}

// A text wider than its cell runs on one line to the cell's edge, where it is cut; wrapped,
// it would break after its first word and end in "…".
void StringGridTest::stockLongTextStaysOnOneLine()
{
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    grid.setCell(3, 1, "1111 2222 3333 4444 5555");
    QVERIFY(showFocused(*harness));
    settle();
    const QRect oneLine = inkOfCell(grid, 2); // "12"; the current cell has a frame
    const QRect ink = inkOfCell(grid, 3);
    QVERIFY(!oneLine.isEmpty());
    // Ink on a second line, or one line moved to make room for it, would shift the top or bottom
    // away from that of the short text.
    QCOMPARE(ink.top(), oneLine.top());
    QCOMPARE(ink.bottom(), oneLine.bottom());
    // Ink up to within four pixels of the column's width, here from 60 of 64, shows that the text
    // is cut at the edge and not shortened at a word.
    QVERIFY2(ink.right() >= grid.colWidth(3) - 4, qPrintable(QString::number(ink.right())));
}

void StringGridTest::stockEnterClosesEditor()
{
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    // Return opens the editor with "12" selected, so the digits typed next replace it and the cell
    // ends as "345".
    press(Qt::Key_Return);
    QTest::keyClicks(grid.cellEditor(), "345");
    QLineEdit *editor = grid.cellEditor();
    QVERIFY(editor);
    // 32767 is QLineEdit's default limit. The grid stores longer texts, and an editor with that
    // limit would cut them short on opening.
    QVERIFY(editor->maxLength() > 32767);

    // The keypad's Enter has a key code of its own; together with the Return above, both are
    // covered.
    press(Qt::Key_Enter);
    settle();
    QVERIFY(!grid.cellEditor());
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCOMPARE(grid.cell(0, 1), "345");
    // Enter closes the editor but does not move on to another cell.
    QCOMPARE(grid.col(), 0);
}

void StringGridTest::stockKeysAfterEnterInOneBurst_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("expected"); // the current column after the burst
    // The burst starts in column 3, so Tab ends in 4 and Shift+Tab in 2. Escape stays in 3 and,
    // coming after the commit, must not bring the old text back.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false << 4;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << true << 2;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 3;
}

// A digit, Enter and a key after it, delivered before the event loop turns: Enter commits
// and closes the editor before the next key, which then acts in the grid.
void StringGridTest::stockKeysAfterEnterInOneBurst()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, expected);
    // Qt's item views warn in these words when they are asked to commit or close an editor they no
    // longer own, as could happen if Enter and the next key both closed it. Set before the keys
    // are sent, this turns such a warning into a failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    for (int col = 0; col < 3; ++col)
        press(Qt::Key_Right);

    // No event processing is asked for between these three presses. Settling after Return would
    // give a delayed closing time to finish and hide the case tested.
    press(Qt::Key_5, Qt::NoModifier, "5");
    press(Qt::Key_Return);
    press(Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    settle();
    QVERIFY(!grid.cellEditor());
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCOMPARE(grid.cell(3, 1), "5");
    QCOMPARE(grid.col(), expected);
}

void StringGridTest::stockTabWrapsInsideTable_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<int>("expected");
    // Held as int because the column is declared so, and QTest checks the type of each value
    // streamed into a row.
    const int tab = Qt::Key_Tab;
    const int backtab = Qt::Key_Backtab;
    QTest::newRow("Tab") << 4 << tab << false << false << 5;
    QTest::newRow("Tab wraps") << 9 << tab << false << false << 0;
    QTest::newRow("Shift+Tab") << 4 << backtab << true << false << 3;
    QTest::newRow("Shift+Tab wraps") << 0 << backtab << true << false << 9;
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held; both must go backwards,
    // in the closed table as in the editor.
    QTest::newRow("Tab with Shift wraps") << 0 << tab << true << false << 9;
    QTest::newRow("Tab in the editor wraps") << 9 << tab << false << true << 0;
    QTest::newRow("Shift+Tab in the editor wraps") << 0 << backtab << true << true << 9;
    QTest::newRow("Tab with Shift in the editor") << 5 << tab << true << true << 4;
}

// With ten columns, Tab from 9 goes to 0 and Shift+Tab from 0 to 9. In either case the focus stays
// in the grid and no editor is open afterwards.
void StringGridTest::stockTabWrapsInsideTable()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, editorOpen);
    QFETCH(int, expected);
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    for (int col = 0; col < start; ++col)
        press(Qt::Key_Right);
    // The digit opens the editor and replaces the text, so the Tab that follows is sent to the
    // editor, not to the grid.
    if (editorOpen)
        press(Qt::Key_5, Qt::NoModifier, "5");

    press(Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    settle();
    QCOMPARE(grid.col(), expected);
    QVERIFY(!grid.cellEditor());
    QCOMPARE(QApplication::focusWidget(), &grid);
    // Tab keeps what was typed in the cell it leaves, and without an editor it changes nothing.
    QCOMPARE(grid.cell(start, 1), editorOpen ? "5" : "12");
}

// Shift with an arrow marks from the cell that Tab made current, not from an earlier mark;
// Shift+Tab, Shift held down, marks only the cell it reaches.
void StringGridTest::stockMarksFromWhereTabMoved()
{
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    const auto marked = [&grid] {
        QList<int> columns;
        for (const QModelIndex &index : grid.selectionModel()->selectedIndexes())
            columns << index.column();
        std::sort(columns.begin(), columns.end());
        return columns;
    };
    // Marks columns 0 and 1 and makes 1 current, so the two Tabs below lead by way of 2 to 3.
    press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(marked(), (QList<int>{0, 1}));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(marked(), QList<int>{3});
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(marked(), QList<int>{2});
    // The range starts at 2, the cell Shift+Tab reached. Had the start stayed at 0, where the
    // first range began, columns 0 to 3 would be marked.
    press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(marked(), (QList<int>{2, 3}));
}

void StringGridTest::stockMovesAlongRowOne_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right") << int(Qt::Key_Right) << 4;
    QTest::newRow("Left") << int(Qt::Key_Left) << 2;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 9;
    // The header is not a cell to move to, so Up and PageUp stay in column 3.
    QTest::newRow("Up") << int(Qt::Key_Up) << 3;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 3;
}

void StringGridTest::stockMovesAlongRowOne()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    for (int col = 0; col < 3; ++col)
        press(Qt::Key_Right);

    press(Qt::Key(key));
    QCOMPARE(grid.col(), expected);
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.currentIndex().row(), 0); // the view's only row is grid row 1
    QVERIFY(!grid.cellEditor());

    // Shift with an arrow marks a range and edits nothing.
    press(Qt::Key_Left, Qt::ShiftModifier);
    // The cell reached and its left neighbour are marked, for End 9 and 8. After Home there is no
    // neighbour to the left, so one cell stays marked.
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), expected == 0 ? 1 : 2);
    QVERIFY(!grid.cellEditor());
}

// Follows one table through a series of clicks; each step starts from the current cell and the
// editor that the step before left.
void StringGridTest::stockClicks()
{
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    const auto selection = [&grid] { return grid.selectionModel()->selectedIndexes(); };

    // The header row selects nothing, opens nothing and moves nothing.
    const auto selectedBefore = selection();
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, headerCentre(grid, 5));
    QTest::mouseDClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, headerCentre(grid, 5));
    QCOMPARE(grid.col(), 0);
    QCOMPARE(selection(), selectedBefore);
    QVERIFY(!grid.cellEditor());
    QCOMPARE(grid.cell(5, 0), "6");

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 5));
    QCOMPARE(grid.col(), 5);
    QVERIFY(!grid.cellEditor());

    // A second click, on the now current cell, opens its editor with the text selected.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 5));
    QVERIFY(grid.cellEditor());
    QCOMPARE(grid.cellEditor()->selectedText(), "12");

    // The editor is open on column 5 at this point. Shift+click closes it and marks from there to
    // 8, four cells.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(grid, 8));
    settle();
    QCOMPARE(grid.col(), 8);
    QCOMPARE(selection().size(), 4);
    QVERIFY(!grid.cellEditor());
}

void StringGridTest::stockChordsAreShortcuts_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("types");
    QTest::newRow("Alt+letter") << Qt::KeyboardModifiers(Qt::AltModifier) << "a" << false;
    QTest::newRow("Alt+digit") << Qt::KeyboardModifiers(Qt::AltModifier) << "7" << false;
    QTest::newRow("Ctrl+letter") << Qt::KeyboardModifiers(Qt::ControlModifier) << "a" << false;
    QTest::newRow("Ctrl+Shift+letter") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "A"
                                       << false;
    QTest::newRow("Alt+Shift+letter") << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << "A" << false;
    // Some platforms report AltGr as both.
    QTest::newRow("Ctrl+Alt (AltGr)") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << "@" << true;
}

// Ctrl or Alt alone with a key is a shortcut, even where the platform gives the key's text.
void StringGridTest::stockChordsAreShortcuts()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, keyText);
    QFETCH(bool, types);
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    press(Qt::Key_Right);

    // The key code is unknown on purpose, so that the modifiers and the text decide and no key
    // binding of the view can take part.
    press(Qt::Key_unknown, modifiers, keyText);
    QCOMPARE(grid.cellEditor() != nullptr, types);
    QCOMPARE(grid.cell(1, 1), types ? keyText.toStdString() : "12");
    // Column 1 stays current in each case, whether the chord typed or not.
    QCOMPARE(grid.col(), 1);
}

void StringGridTest::stockOnlyPlainClickOpensCurrentCell_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << true;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("Shift+left") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+left") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

// A click on the current cell opens its editor only with the left button and no modifier.
void StringGridTest::stockOnlyPlainClickOpensCurrentCell()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    // Makes the cell current first. On another cell even a plain left click just moves there, and
    // the buttons and modifiers could not be told apart.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 3));
    QVERIFY(!grid.cellEditor());

    // QTest spaces its clicks further apart than the double-click time, so this is a second single
    // click.
    QTest::mouseClick(grid.viewport(), button, modifiers, cellCentre(grid, 3));
    QCOMPARE(grid.cellEditor() != nullptr, opens);
    QCOMPARE(grid.col(), 3);
    QCOMPARE(grid.cell(3, 1), "12");
}

void StringGridTest::doubleClick_data()
{
    QTest::addColumn<bool>("stock");
    QTest::addColumn<bool>("opens");
    QTest::newRow("stock table") << true << true;
    QTest::newRow("solution table") << false << false;
}

// A double-click is a click that makes the cell current and a second one that opens it.
// Sent to the window, it arrives as the platform delivers one: press, release, press with
// the double-click, release.
void StringGridTest::doubleClick()
{
    QFETCH(bool, stock);
    QFETCH(bool, opens);
    auto harness = stock ? stockTable() : solutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));

    // The event is sent to the window, so the cell's centre is converted from the viewport's
    // coordinates to the window's.
    const QPoint cell = grid.viewport()->mapTo(&harness->window, cellCentre(grid, 4));
    QTest::mouseDClick(harness->window.windowHandle(), Qt::LeftButton, {}, cell);
    QCOMPARE(grid.col(), 4);
    QCOMPARE(grid.cellEditor() != nullptr, opens);
    // Without an editor there is no text to compare, and cellEditor() would be null.
    if (opens)
        QCOMPARE(grid.cellEditor()->selectedText(), "12");
}

void StringGridTest::clicksOnTwoCells_data()
{
    QTest::addColumn<bool>("secondClick"); // else one press, released on the next cell
    QTest::newRow("pressed on the current cell, released on the next") << false;
    QTest::newRow("a quick second click on the next cell") << true;
}

// Only a press and a release on the current cell open it. Two clicks a few pixels apart on
// either side of a cell's edge come as a double-click on the second cell, which makes that
// cell current as a single click would.
void StringGridTest::clicksOnTwoCells()
{
    QFETCH(bool, secondClick);
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    QWindow *window = harness->window.windowHandle();
    const auto inWindow = [&](const QPoint &place) { return grid.viewport()->mapTo(&harness->window, place); };
    // Column 3 covers x 195 to 258 in the viewport, so this is x 257, y 10. Three pixels on is x
    // 260, the first of column 4, past the grid line at 259.
    const QPoint nearEdge = inWindow(grid.visualRect(grid.model()->index(0, 3)).topRight() + QPoint(-1, 10));
    const QPoint acrossEdge = nearEdge + QPoint(3, 0);

    // Both variants start with column 3 current and closed, so the press near its edge could open
    // it if the release did not count.
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(cellCentre(grid, 3)));
    QCOMPARE(grid.col(), 3);
    if (secondClick) {
        QTest::mouseClick(window, Qt::LeftButton, {}, nearEdge);
        // QTest keeps clicks apart by the double-click time; a quick user does not.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        // Press and release are sent singly, since the click before now lies within the
        // double-click time and this press counts as its second.
        QTest::mousePress(window, Qt::LeftButton, {}, acrossEdge);
        QTest::mouseRelease(window, Qt::LeftButton, {}, acrossEdge);
        QCOMPARE(grid.col(), 4);
    } else {
        // The button stays down across the edge, so the press falls on the current cell and the
        // release on its neighbour.
        QTest::mousePress(window, Qt::LeftButton, {}, nearEdge);
        QTest::mouseMove(window, acrossEdge);
        QTest::mouseRelease(window, Qt::LeftButton, {}, acrossEdge);
    }
    QVERIFY(!grid.cellEditor());
    QCOMPARE(grid.cell(3, 1), "12");
    QCOMPARE(grid.cell(4, 1), "12");
}

void StringGridTest::markingShowsAtOnce_data()
{
    QTest::addColumn<bool>("stock");
    QTest::addColumn<QString>("change");
    for (const bool stock : {true, false}) {
        const char *table = stock ? "stock table" : "solution table";
        QTest::addRow("%s: Shift+click", table) << stock << "Shift+click";
        QTest::addRow("%s: Ctrl+A", table) << stock << "Ctrl+A";
        QTest::addRow("%s: cleared", table) << stock << "cleared";
    }
}

// A marking that changes is repainted with the change: the screen shows it without a paint
// from anywhere else.
void StringGridTest::markingShowsAtOnce()
{
    QFETCH(bool, stock);
    QFETCH(QString, change);
    auto harness = stock ? stockTable() : solutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    // The picture to compare with is taken once the screen has caught up; an earlier one could
    // differ from the later picture for reasons other than the marking.
    QTRY_VERIFY(screenShowsPainted(*grid.viewport()));
    const QImage before = onScreen(*grid.viewport());

    if (change == "Shift+click") {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(grid, 5));
    } else {
        press(Qt::Key_A, Qt::ControlModifier);
        if (change == "cleared") {
            // The full marking has to be on the screen before it is cleared. Otherwise both
            // changes could fall into one repaint, and a clearing that is never repainted would go
            // unnoticed.
            QTRY_VERIFY(screenShowsPainted(*grid.viewport()));
            // Right drops the marking and Left returns to column 0, so the table ends exactly as
            // it was in the first picture.
            press(Qt::Key_Right);
            press(Qt::Key_Left);
        }
    }
    // Shift+click marks columns 0 to 5, six cells; Ctrl+A marks one per column; after clearing,
    // the current cell alone is left.
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(),
             change == "Shift+click"  ? 6
                 : change == "Ctrl+A" ? grid.colCount()
                                      : 1);
    QTRY_VERIFY(screenShowsPainted(*grid.viewport()));
    // A marked range must look different from the start, and a cleared one must match it pixel for
    // pixel.
    QCOMPARE(onScreen(*grid.viewport()) != before, change != "cleared");
}

void StringGridTest::currentCellStaysOnShownColumns_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("beyond the new count") << 7 << 3 << 2;
    // With three columns left, 3 is the first to go and 2 the last to stay, so these two rows test
    // both sides of the border.
    QTest::newRow("on the new count") << 3 << 3 << 2;
    QTest::newRow("on the new last column") << 2 << 3 << 2;
    QTest::newRow("inside") << 1 << 3 << 1;
    // A count of 0 is raised to one column, so the current cell moves to 0.
    QTest::newRow("none left but column 0") << 7 << 0 << 0;
}

// When the column count drops below the current cell, the last column shown becomes
// current, and typing goes there.
void StringGridTest::currentCellStaysOnShownColumns()
{
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, expected);
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    for (int step = 0; step < current; ++step)
        press(Qt::Key_Right);

    grid.setColCount(count);
    // Checked before its column is used: an invalid index, as a view has without a current cell,
    // reports column -1.
    QVERIFY(grid.currentIndex().isValid());
    QCOMPARE(grid.currentIndex().column(), expected);
    QCOMPARE(grid.col(), expected);
    press(Qt::Key_5, Qt::NoModifier, "5");
    QCOMPARE(grid.cell(expected, 1), "5");
}

// A column set to a width of its own keeps it while the grid grows and is written to.
void StringGridTest::keepsAColumnWidthOfItsOwn()
{
    TStringGrid grid;
    grid.setColCount(5);
    grid.setDefaultColWidth(30);
    grid.setColWidth(2, 50);
    // The 195 new columns have no width of their own and take the default of 30, while column 2
    // keeps its 50.
    grid.setColCount(200);
    for (int col = 0; col < 200; ++col)
        grid.setCell(col, 1, std::to_string(col));
    // Lets the written columns be announced first, so the widths are checked after the views have
    // reacted to the writes.
    QCoreApplication::processEvents();

    QCOMPARE(grid.colWidth(2), 50);
    QCOMPARE(grid.colWidth(1), 30);
    QCOMPARE(grid.colWidth(199), 30);
    const auto cellRect = [&grid](int col) { return grid.visualRect(grid.model()->index(0, col)); };
    QCOMPARE(cellRect(2).width(), 50);
    // Each column takes its width and one pixel of grid line: two of 30 and one of 50 put column 3
    // at 31 + 31 + 51 = 113.
    QCOMPARE(cellRect(3).left(), 31 + 31 + 51);
}

void StringGridTest::solutionIsReadOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::newRow("digit") << int(Qt::Key_7) << "7";
    QTest::newRow("letter") << int(Qt::Key_A) << "a";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "";
    QTest::newRow("F2") << int(Qt::Key_F2) << "";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "";
}

// Beyond the key itself, more digits are typed at whatever has the focus. Had an editor opened,
// they would land in it and the cell would no longer read "2".
void StringGridTest::solutionIsReadOnly()
{
    QFETCH(int, key);
    QFETCH(QString, keyText);
    auto harness = solutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    press(Qt::Key_Right);

    press(Qt::Key(key), Qt::NoModifier, keyText);
    QTest::keyClicks(focusedWidget(), "12");
    QVERIFY(!grid.cellEditor());
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCOMPARE(grid.col(), 1);
    QCOMPARE(grid.cell(1, 1), "2");
}

void StringGridTest::solutionNavigatesAndTabLeaves()
{
    auto harness = solutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 2));
    QCOMPARE(grid.col(), 2);
    // From column 2 to 99, both included, 98 cells are marked, and the table scrolls until the
    // last one lies fully in view.
    press(Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(grid.col(), 99);
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 98);
    QVERIFY(grid.horizontalScrollBar()->value() > 0);
    QVERIFY(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));

    // Unlike in the stock table, Tab does not walk the cells here but passes the focus on,
    // forwards and backwards alike.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), harness->other);
    harness->grid->setFocus();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), harness->other);
}

void StringGridTest::stockShowsEveryCellWithoutScrollBar()
{
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));

    QVERIFY(!grid.horizontalScrollBar()->isVisible());
    QVERIFY(!grid.verticalScrollBar()->isVisible());
    QCOMPARE(grid.frameWidth(), 2);
    // Ten cells of 64 and two of 24 pixels, each with its grid line, fill the inside exactly.
    QCOMPARE(grid.horizontalHeader()->geometry(), QRect(2, 2, 650, 25));
    // Ten columns of 64 + 1 pixels make 650, and each row takes 24 + 1 = 25. The frame of 2 puts
    // the header at y 2 and the cells below it at 2 + 25 = 27.
    QCOMPARE(grid.viewport()->geometry(), QRect(2, 27, 650, 25));
    for (int col = 0; col < 10; ++col) {
        QCOMPARE(grid.colWidth(col), 64);
        // Columns start 65 pixels apart, the cell's 64 and its line. The last starts at 585 and
        // ends with its line at 650, so nothing is left to scroll.
        QCOMPARE(grid.visualRect(grid.model()->index(0, col)), QRect(col * 65, 0, 64, 24));
    }
}

void StringGridTest::solutionShowsBothRowsAndScrollBar()
{
    auto harness = solutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));

    const QScrollBar *bar = grid.horizontalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(!grid.verticalScrollBar()->isVisible());
    QCOMPARE(grid.horizontalHeader()->height(), 25);
    // The scroll bar must not take its height from the cells: the row needs its 24 pixels and the
    // line below.
    QVERIFY(grid.viewport()->height() >= 25);
    QVERIFY(grid.rect().contains(bar->geometry()));
    QCOMPARE(grid.colWidth(99), 30);
    QCOMPARE(grid.visualRect(grid.model()->index(0, 1)), QRect(31, 0, 30, 24));
}

// While its thumb is dragged the table stands still; it moves when the thumb is let go.
void StringGridTest::solutionFollowsScrollBarThumbWhenLetGo()
{
    auto harness = solutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    QScrollBar *bar = grid.horizontalScrollBar();
    // The bar's own way to fill this option is protected, so the fields are copied from its public
    // getters. The style needs range, position and page step to work out where the thumb lies and
    // how long it is.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    const QPoint thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    // The column at the header's left edge, which tells how far the table itself has scrolled,
    // whatever the bar shows.
    const auto firstShown = [&grid] { return grid.horizontalHeader()->logicalIndexAt(0); };
    QCOMPARE(firstShown(), 0);

    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(100, 0));
    // During the drag sliderPosition follows the mouse while the table does not. Checking it first
    // proves that the thumb was really caught, as otherwise the next check would pass without a
    // drag.
    QVERIFY(bar->sliderPosition() > 0);
    QCOMPARE(firstShown(), 0);

    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(100, 0));
    // Letting go makes the thumb's position the bar's value, and that is what moves the table.
    QCOMPARE(bar->value(), bar->sliderPosition());
    QVERIFY(firstShown() > 0);
}

QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
