// Copy and paste as in a spreadsheet: how pasted text splits into cells, what Ctrl+C copies
// of a selection, what Ctrl+V writes into the stock table, and that open editors and the
// read-only solution table get what they should.
#include "testing/grid_harness.h"
#include "testing/row_texts.h"
#include "testing/start_up_stock.h"
#include "widgets/cell_clipboard.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace wimpel;

namespace {

// Row 1 of the stock table before a paste: ten different counts, one of them empty.
const QStringList stockBefore{"10", "11", "12", "13", "14", "15", "", "17", "18", "19"};

// Column n holds 10 + n except for the empty column 6, so a text that lands in the wrong column
// shows up in any comparison of the whole row.
std::unique_ptr<Harness> filledStockTable()
{
    auto harness = stockTable();
    for (int col = 0; col < 10; ++col)
        harness->grid->setCell(col, 1, stockBefore[col].toStdString());
    return harness;
}

// The solution table as the window sets it up, copying its header row with a whole row.
std::unique_ptr<Harness> copyingSolutionTable()
{
    auto harness = solutionTable();
    harness->grid->setHeaderCopiedWithWholeRow(true);
    return harness;
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// Makes column start current and marks the range to start + extent with Shift+arrows, by
// keys: a click on the current cell would open its editor.
void markCells(int start, int extent)
{
    // Home makes column 0 current, so that the steps to the right count from there wherever the
    // current cell was. The grid must already have the focus, which is why the tests call
    // showFocused first.
    press(Qt::Key_Home);
    for (int step = 0; step < start; ++step)
        press(Qt::Key_Right);
    // The current cell moves along with the marking: start 4 and extent 3 mark columns 4 to 7 and
    // leave 7 current. An extent of 0 presses nothing here.
    for (int step = 0; step < std::abs(extent); ++step)
        press(extent > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
}

// Both ends are included: columns 2 to 6 give five texts with four tabs between them.
QString joined(int first, int last, const std::function<QString(int)> &text)
{
    QStringList texts;
    for (int col = first; col <= last; ++col)
        texts << text(col);
    return texts.join(u'\t');
}

} // namespace

// The first three tests call the splitting and joining functions directly, without a grid. The
// others build a grid through the harness, give it the focus and drive it by keys, then compare
// the cells, the clipboard and the reported signals. Qt Test runs a slot once for each row of the
// _data slot named after it.
class CellClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void splitsPastedText_data();
    void splitsPastedText();
    void splitsAMegabyte_data();
    void splitsAMegabyte();
    void joinsCopiedRows_data();
    void joinsCopiedRows();

    void copiesSelection_data();
    void copiesSelection();
    void copiesWholeTexts();
    void pastesIntoRowOne_data();
    void pastesIntoRowOne();
    void pasteAnnouncesChangedCells();
    void solutionTableTakesNoPaste();
    void openEditorKeepsItsClipboardKeys();
    void cellsPastedIntoAnOpenEditor_data();
    void cellsPastedIntoAnOpenEditor();
};

void CellClipboardTest::splitsPastedText_data()
{
    // The limit is the largest number of texts to give back; the rows below vary it separately
    // from the separators.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("texts");
    // clang-format off
    QTest::newRow("one text") << "7" << 10 << QStringList{"7"};
    QTest::newRow("tabs") << "1\t2\t3" << 10 << QStringList{"1", "2", "3"};
    QTest::newRow("blanks") << "1 2 3" << 10 << QStringList{"1", "2", "3"};
    QTest::newRow("newlines") << "1\n2\n3" << 10 << QStringList{"1", "2", "3"};
    QTest::newRow("CRLF is one break") << "1\r\n2\r\n3" << 10 << QStringList{"1", "2", "3"};
    QTest::newRow("lone CR") << "1\r2" << 10 << QStringList{"1", "2"};
    // Only CR followed by LF counts as one break. In the reverse order each ends a text, which
    // leaves an empty one between "1" and "2".
    QTest::newRow("LF CR is two breaks") << "1\n\r2" << 10 << QStringList{"1", "", "2"};
    QTest::newRow("mixed") << "1\t2 3\n4\r\n5" << 10 << QStringList{"1", "2", "3", "4", "5"};
    // Rows and columns are flattened into one list, and the break that ends the last row adds no
    // empty text after "4".
    QTest::newRow("spreadsheet rows") << "1\t2\r\n3\t4\r\n" << 10 << QStringList{"1", "2", "3", "4"};
    QTest::newRow("one trailing LF dropped") << "1\t2\n" << 10 << QStringList{"1", "2"};
    QTest::newRow("one trailing CR dropped") << "1\t2\r" << 10 << QStringList{"1", "2"};
    // Just one break is dropped from the end. The other still separates "1" from an empty text.
    QTest::newRow("second trailing LF kept") << "1\n\n" << 10 << QStringList{"1", ""};
    // A tab at the end is a separator and not the end of a row, so the empty text after it counts.
    QTest::newRow("trailing tab kept") << "1\t" << 10 << QStringList{"1", ""};
    QTest::newRow("empty texts between") << "1\t\t3" << 10 << QStringList{"1", "", "3"};
    // Neighbouring separators are not merged, so blanks used for alignment produce empty texts.
    QTest::newRow("two blanks") << "1  3" << 10 << QStringList{"1", "", "3"};
    QTest::newRow("leading separator") << "\t2" << 10 << QStringList{"", "2"};
    // Three separators make four texts, all empty.
    QTest::newRow("only separators") << "\t \t" << 10 << QStringList{"", "", "", ""};
    // With the break dropped, one empty text remains, whereas an empty paste gives no text at all.
    // That difference decides whether a paste clears a cell or leaves it alone.
    QTest::newRow("lone LF is one empty text") << "\n" << 10 << QStringList{""};
    QTest::newRow("lone CRLF is one empty text") << "\r\n" << 10 << QStringList{""};
    QTest::newRow("empty paste") << "" << 10 << QStringList{};
    QTest::newRow("more than ten") << "1 2 3 4 5 6 7 8 9 10 11 12" << 10
                                   << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // The rest is cut off at the separator: the result is "a", not "a b\tc" left whole as the last
    // text.
    QTest::newRow("limit splits no further") << "a b\tc" << 1 << QStringList{"a"};
    QTest::newRow("limit exactly reached") << "a b" << 2 << QStringList{"a", "b"};
    QTest::newRow("limit 0") << "a b" << 0 << QStringList{};
    // Splitting does not interpret the texts: signs, exponents and letters come through as they
    // are.
    QTest::newRow("nothing converted") << "x $A -0 1e3 \u00e4" << 10 << QStringList{"x", "$A", "-0", "1e3", "\u00e4"};
    // No-break space, vertical tab and form feed are not separators, so this stays a single text.
    QTest::newRow("other white space stays") << "1\u00a02\v3\f4" << 10 << QStringList{"1\u00a02\v3\f4"};
    // clang-format on
}

void CellClipboardTest::splitsPastedText()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QStringList, texts);
    QCOMPARE(pastedTexts(text, limit), texts);
}

void CellClipboardTest::splitsAMegabyte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("texts");
    // 1 << 20 is 1,048,576 characters.
    const QString megabyte(1 << 20, u'7');
    QTest::newRow("one text") << megabyte << QStringList{megabyte};
    QTest::newRow("one text and a break") << megabyte + "\r\n" << QStringList{megabyte};
    QTest::newRow("a text after it") << megabyte + "\t1" << QStringList{megabyte, "1"};
    QString counts;
    // Each round adds a digit and a separator, two characters, so the loop makes 524,288 texts.
    // Newlines follow the even numbers and tabs the odd ones. The test's limit of 10 keeps the
    // digits 0 to 9 of the first ten rounds.
    for (int i = 0; counts.size() < (1 << 20); ++i)
        counts += QString::number(i % 10) + (i % 2 ? u'\t' : u'\n');
    QTest::newRow("half a million texts") << counts << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

// The time is only logged and no bound is checked, so a slow split does not fail the test; a wrong
// one does.
void CellClipboardTest::splitsAMegabyte()
{
    QFETCH(QString, text);
    QFETCH(QStringList, texts);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(pastedTexts(text, 10), texts);
    qInfo("split in %lld ms", static_cast<long long>(timer.elapsed()));
}

void CellClipboardTest::joinsCopiedRows_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("one cell") << QList<QStringList>{{"7"}} << "7";
    QTest::newRow("one row") << QList<QStringList>{{"1", "2", "3"}} << "1\t2\t3";
    // The line break stands between the rows, with none after the last.
    QTest::newRow("two rows") << QList<QStringList>{{"1", "2"}, {"3", "4"}} << "1\t2\n3\t4";
    // Empty cells keep their tabs, so the texts after them keep their columns when pasted: "\t2\t"
    // splits into three texts again.
    QTest::newRow("empty cells") << QList<QStringList>{{"", "2", ""}} << "\t2\t";
    QTest::newRow("one empty cell") << QList<QStringList>{{""}} << "";
}

void CellClipboardTest::joinsCopiedRows()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, text);
    QCOMPARE(copiedText(rows), text);
}

void CellClipboardTest::copiesSelection_data()
{
    QTest::addColumn<bool>("stock");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("extent"); // cells marked with Shift+Right (or Left, below 0)
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("copied");
    // The expected texts of row 1 of the solution table, which repeat every nine columns: column 0
    // gives 1, column 8 gives 9 and column 9 gives 1 again.
    const auto kinds = [](int first, int last) {
        return joined(first, last, [](int col) { return QString::number(col % 9 + 1); });
    };
    // The expected header row of the solution table, counting from 1: column 0 gives 1 and column
    // 99 gives 100.
    const auto positions = [](int first, int last) {
        return joined(first, last, [](int col) { return QString::number(col + 1); });
    };
    QTest::newRow("stock: current cell") << true << 3 << 0 << false << "13";
    // Columns 4 to 7. The empty column 6 shows as two tabs in a row.
    QTest::newRow("stock: range") << true << 4 << 3 << false << "14\t15\t\t17";
    // Marked from column 2 back to column 0, yet copied in column order and not in the order of
    // marking.
    QTest::newRow("stock: range leftwards") << true << 2 << -2 << false << "10\t11\t12";
    // The header row stays out because filledStockTable does not turn on
    // setHeaderCopiedWithWholeRow, which is off in a new grid.
    QTest::newRow("stock: every cell, counts only") << true << 5 << 0 << true << stockBefore.join(u'\t');
    QTest::newRow("stock: every cell marked, counts only") << true << 0 << 9 << false << stockBefore.join(u'\t');
    // Column 10 holds 10 % 9 + 1 = 2. A single cell brings no header text with it.
    QTest::newRow("solution: current cell") << false << 10 << 0 << false << "2";
    QTest::newRow("solution: range, kinds only") << false << 2 << 4 << false << kinds(2, 6);
    QTest::newRow("solution: Ctrl+A, both rows") << false << 7 << 0 << true << positions(0, 99) + "\n" + kinds(0, 99);
    // Marking all hundred columns by Shift+Right must give the same as Ctrl+A: what counts is that
    // every column is selected, not how that came about.
    QTest::newRow("solution: every cell marked, both rows")
        << false << 0 << 99 << false << positions(0, 99) + "\n" + kinds(0, 99);
}

// A marked range copies row 1 of its columns. In the solution table, all columns marked
// copy the whole chain with its positions; in the stock table they copy the counts only, so
// that what is copied there pastes back there.
void CellClipboardTest::copiesSelection()
{
    QFETCH(bool, stock);
    QFETCH(int, start);
    QFETCH(int, extent);
    QFETCH(bool, selectAll);
    QFETCH(QString, copied);
    auto harness = stock ? filledStockTable() : copyingSolutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    markCells(start, extent);
    if (selectAll)
        press(Qt::Key_A, Qt::ControlModifier);
    // A known text replaces whatever the clipboard held, so a Ctrl+C that does nothing fails the
    // comparison instead of matching a leftover.
    setClipboardText("before");

    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), copied);
    QVERIFY(!grid.cellEditor());
    // Copying moves nothing: the current cell is still where the marking left it, such as column 0
    // for start 2 and extent -2. Ctrl+A must leave it in place too.
    QCOMPARE(grid.col(), start + extent);
}

// A cell draws only the start of a long text; it copies the whole.
void CellClipboardTest::copiesWholeTexts()
{
    auto harness = filledStockTable();
    TStringGrid &grid = *harness->grid;
    // Far longer than the 4096 characters the model hands out for drawing, so a copy taken from
    // the display text would come out short.
    const QString megabyte(1 << 20, u'5');
    grid.setCell(1, 1, megabyte.toStdString());
    QVERIFY(showFocused(*harness));
    // Marks columns 1 and 2, so the long text is followed by a tab and the "12" of column 2.
    markCells(1, 1);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), megabyte + "\t12");
}

void CellClipboardTest::pastesIntoRowOne_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("start");
    // The whole of row 1 after the paste, so that cells the paste should leave alone are compared
    // as well.
    QTest::addColumn<QStringList>("after");
    // clang-format off
    QTest::newRow("tabs from column 0") << "1\t2\t3" << 0
        << QStringList{"1", "2", "3", "13", "14", "15", "", "17", "18", "19"};
    QTest::newRow("blanks") << "1 2 3" << 0
        << QStringList{"1", "2", "3", "13", "14", "15", "", "17", "18", "19"};
    // A copied column is laid out to the right along row 1. Its final break must not count as a
    // fourth text, which would clear the "13" in column 3.
    QTest::newRow("a column of a spreadsheet") << "1\r\n2\r\n3\r\n" << 0
        << QStringList{"1", "2", "3", "13", "14", "15", "", "17", "18", "19"};
    QTest::newRow("from a middle column") << "a\tb" << 4
        << QStringList{"10", "11", "12", "13", "a", "b", "", "17", "18", "19"};
    // From column 7 on there are three columns left, so "d" and "e" are dropped; they do not wrap
    // round to column 0.
    QTest::newRow("beyond column 10 dropped") << "a b c d e" << 7
        << QStringList{"10", "11", "12", "13", "14", "15", "", "a", "b", "c"};
    QTest::newRow("more than ten") << "1 2 3 4 5 6 7 8 9 10 11 12" << 0
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Three texts, two of them empty: columns 1 and 2 are cleared and column 3 gets "5".
    QTest::newRow("empty texts clear cells") << "\t\t5" << 1
        << QStringList{"10", "", "", "5", "14", "15", "", "17", "18", "19"};
    QTest::newRow("a lone line break clears one cell") << "\n" << 2
        << QStringList{"10", "11", "", "13", "14", "15", "", "17", "18", "19"};
    QTest::newRow("an empty paste changes nothing") << "" << 2 << stockBefore;
    // Only columns 8 and 9 remain, so "x" and "-0" are written as they stand and "$A" is dropped.
    QTest::newRow("nothing converted or checked") << "x -0 $A" << 8
        << QStringList{"10", "11", "12", "13", "14", "15", "", "17", "x", "-0"};
    // clang-format on
}

// Each pasted text reaches its cell at once, as typing does: the solve reads the cells.
void CellClipboardTest::pastesIntoRowOne()
{
    QFETCH(QString, pasted);
    QFETCH(int, start);
    QFETCH(QStringList, after);
    auto harness = filledStockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    markCells(start, 0);
    setClipboardText(pasted);

    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rowTexts(grid, 1, 10), after);
    QVERIFY(!grid.cellEditor());
    QCOMPARE(grid.col(), start);
    // A paste leaves the header row alone, even when it starts at column 0.
    QCOMPARE(rowTexts(grid, 0, 10), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(clipboardText(), pasted);

    // And the view shows what the cells hold.
    settle();
    // The model has a single row, so the grid's row 1 is row 0 here. data() without a role gives
    // the text for display.
    for (int col = 0; col < 10; ++col)
        QCOMPARE(grid.model()->index(0, col).data().toString(), after[col]);
}

// The pasted columns reach the views, and through the model's signal the accessibility
// events of changed texts, once, as a solve's writes do.
void CellClipboardTest::pasteAnnouncesChangedCells()
{
    auto harness = filledStockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    markCells(3, 0);
    // Filling the table queued an announcement of its own. It has to be delivered before the spies
    // start, or it could merge with the paste's and widen the range to columns 0 to 9.
    settle();
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy header(grid.model(), &QAbstractItemModel::headerDataChanged);
    setClipboardText("4\t5\t15");

    press(Qt::Key_V, Qt::ControlModifier);
    settle();
    QCOMPARE(rowTexts(grid, 1, 10), (QStringList{"10", "11", "12", "4", "5", "15", "", "17", "18", "19"}));
    // Three cells were written, but their announcement waits for the event loop and goes out once,
    // as the range from column 3 to column 5.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().column(), 3);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 5);
    QCOMPARE(header.count(), 0);
}

// The table is read-only. Ctrl+V must neither change a cell nor open an editor, and the focus must
// stay on the grid.
void CellClipboardTest::solutionTableTakesNoPaste()
{
    auto harness = solutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    markCells(3, 0);
    const QStringList before = rowTexts(grid, 1, 100);
    setClipboardText("7\t7\t7");

    press(Qt::Key_V, Qt::ControlModifier);
    settle();
    QCOMPARE(rowTexts(grid, 1, 100), before);
    QVERIFY(!grid.cellEditor());
    QCOMPARE(QApplication::focusWidget(), &grid);
}

// In an open editor Ctrl+C copies the editor's selected text and Ctrl+V pastes a text
// without tabs and line breaks into the editor, blanks and all.
void CellClipboardTest::openEditorKeepsItsClipboardKeys()
{
    auto harness = filledStockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    markCells(2, 0);
    press(Qt::Key_F2);
    QVERIFY(grid.cellEditor());
    // The editor of column 2 opens on "12" with the caret at the end, so one step left with Shift
    // selects the "2". Getting "2" and not "12" shows that the editor did the copying and not the
    // grid.
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), "2");

    setClipboardText("3 4");
    // End drops the selection, so the paste is added after "12" instead of replacing the "2".
    press(Qt::Key_End);
    press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(grid.cellEditor());
    QCOMPARE(grid.cellEditor()->text(), "123 4");
    // The editor is still open here: the cell follows the editor's text without waiting for it to
    // close.
    QCOMPARE(rowTexts(grid, 1, 10), (QStringList{"10", "11", "123 4", "13", "14", "15", "", "17", "18", "19"}));
}

void CellClipboardTest::cellsPastedIntoAnOpenEditor_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("byMenu");         // the editor's own menu entry, else Ctrl+V
    QTest::addColumn<QString>("editorAfter"); // empty: the editor has closed
    QTest::addColumn<QStringList>("after");
    // The editor of column 2 holds "12" with "9" typed at its end.
    // clang-format off
    QTest::newRow("blanks stay in the editor") << "3 4" << false << "1293 4"
        << QStringList{"10", "11", "1293 4", "13", "14", "15", "", "17", "18", "19"};
    QTest::newRow("blanks by the menu") << "3 4" << true << "1293 4"
        << QStringList{"10", "11", "1293 4", "13", "14", "15", "", "17", "18", "19"};
    // The tab makes this a paste of cells. "5" replaces the whole "129" of column 2 instead of
    // being inserted into it, and "6" goes to column 3.
    QTest::newRow("a tab") << "5\t6" << false << ""
        << QStringList{"10", "11", "5", "6", "14", "15", "", "17", "18", "19"};
    QTest::newRow("a tab by the menu") << "5\t6" << true << ""
        << QStringList{"10", "11", "5", "6", "14", "15", "", "17", "18", "19"};
    QTest::newRow("a spreadsheet's column") << "7\r\n8\r\n" << false << ""
        << QStringList{"10", "11", "7", "8", "14", "15", "", "17", "18", "19"};
    // A line break alone is enough to make it a paste of cells: the editor closes and the cell
    // holds "7", not "1297".
    QTest::newRow("one cell with its line break") << "7\n" << false << ""
        << QStringList{"10", "11", "7", "13", "14", "15", "", "17", "18", "19"};
    // clang-format on
}

// Cells pasted into an open editor close it, its typing one edit, and are the grid's paste
// from the editor's cell on, one edit more; a text of one cell stays in the editor.
void CellClipboardTest::cellsPastedIntoAnOpenEditor()
{
    QFETCH(QString, pasted);
    QFETCH(bool, byMenu);
    QFETCH(QString, editorAfter);
    QFETCH(QStringList, after);
    auto harness = filledStockTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    markCells(2, 0);
    press(Qt::Key_F2);
    QLineEdit *editor = grid.cellEditor();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("9"));
    // Watching starts after the typing, and the count of 0 below holds only because typing is
    // reported when the editor closes, not at each key.
    QSignalSpy edits(&grid, &TStringGrid::edited);
    setClipboardText(pasted);

    if (byMenu) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(editor, &event);
        QMenu *menu = nullptr;
        // The menu may appear only after further events, so this waits for it, up to Qt Test's
        // time limit.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        // The entry is found by its shortcut, which follows a tab in the entry's text, and not by
        // its label, which depends on the language.
        const QString key = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            entry = action->text().endsWith(key) ? action : entry;
        QVERIFY(entry);
        menu->close();
        entry->trigger();
    } else {
        press(Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(rowTexts(grid, 1, 10), after);
    QCOMPARE(grid.col(), 2);
    // An expected editor text means the paste stayed in the editor: it must be the same editor,
    // still open, with no edit reported yet.
    if (!editorAfter.isEmpty()) {
        QCOMPARE(grid.cellEditor(), editor);
        QCOMPARE(editor->text(), editorAfter);
        QCOMPARE(edits.count(), 0);
        return;
    }
    QVERIFY(!grid.cellEditor());
    QCOMPARE(QApplication::focusWidget(), &grid);
    // Typing and pasting are two edits in this order: column 2 goes from "12" to "129" by typing
    // and from there to the pasted text. The "129" that ends the first edit must therefore begin
    // the second.
    QCOMPARE(edits.count(), 2);
    const auto edit = [&edits](int i) { return edits.at(i).at(0).value<TStringGrid::Edit>(); };
    QCOMPARE(edit(0), TStringGrid::Edit::Typing);
    QCOMPARE(edits.at(0).at(1).value<CellChanges>().front().after, "129");
    QCOMPARE(edit(1), TStringGrid::Edit::Paste);
    QCOMPARE(edits.at(1).at(1).value<CellChanges>().front().before, "129");
}

// Supplies the main function that creates the application and runs the test slots. The class with
// Q_OBJECT is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(CellClipboardTest)
#include "cell_clipboard_test.moc"
