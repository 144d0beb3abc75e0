// The accessible interfaces of the window's controls as a screen reader asks them, through
// Qt's accessibility interfaces directly, on the controls alone: the count field's value and
// text, the tables' cells with their places and headers, the cell editor's text, notices.
// Events need a live bridge: the end-to-end test listens for them. The window's own names
// and focus are the main window's tests.
#include "accessibility/accessible_factory.h"
#include "testing/start_up_stock.h"
#include "testing/state_waits.h"
#include "widgets/notice.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"
#include "widgets/table_shapes.h"

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace wimpel;

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

const QList<QAccessible::TextBoundaryType> allBoundaries{QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                         QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                         QAccessible::LineBoundary,     QAccessible::NoBoundary};

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

// Offsets as any client may send them: far outside, at the ends, and inside a short text.
const QList<int> anyOffsets{intMin, intMin + 1, -2, -1, 0, 1, 2, 3, 4, intMax - 1, intMax};

// Texts that the count field and the cell editor may hold, typed or pasted.
const QStringList sampleTexts{"", "10", "123", "-5", "  7 ", "Zwei Wörter. Und mehr!", "a\u0308b", "x,y"};

enum class Edit { Delete, Insert, Replace };

// The stock table with the start-up stock, the count field at 10 and the solution table with
// the start-up chain, shaped and placed as the window has them, in a window of their own.
struct Controls {
    QWidget window;
    TStringGrid *stock = new TStringGrid(&window);
    TSpinEdit *count = new TSpinEdit(&window);
    TStringGrid *solution = new TStringGrid(&window);

    Controls()
    {
        window.resize(870, 640);
        // The window's font: in the default one a text of two words runs past a cell.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        window.setFont(font);
        stock->setObjectName(QStringLiteral("stock"));
        stock->setGeometry(88, 64, 654, 54);
        shapeAsStockTable(*stock);
        stock->setAccessibleName(QStringLiteral("Wimpelsorten"));
        for (int col = 0; col < 10; ++col) {
            stock->setCell(col, 0, std::to_string(col + 1));
            stock->setCell(col, 1, std::to_string(startUpStock[col]));
        }
        count->setGeometry(240, 35, 121, 22);
        count->setValue(10);
        solution->setObjectName(QStringLiteral("solution"));
        solution->setGeometry(88, 184, 654, 73);
        shapeAsSolutionTable(*solution);
        const std::vector<std::int32_t> chain = startUpChain();
        solution->setColCount(static_cast<std::int32_t>(chain.size()));
        for (int col = 0; col < solution->colCount(); ++col) {
            solution->setCell(col, 0, std::to_string(col + 1));
            solution->setCell(col, 1, std::to_string(chain[col]));
        }
    }
};

// A question a screen reader asks of the controls, after whatever marking or text it sets
// up, and the answer as a line of text.
using Question = std::function<QString(Controls &)>;

QAccessibleTableInterface *tableOf(TStringGrid *grid)
{
    return QAccessible::queryAccessibleInterface(grid)->tableInterface();
}

// Marks the stock table's cells from column first to last, as a drag or Shift+click does.
void mark(TStringGrid *grid, int first, int last)
{
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, first), grid->model()->index(0, last)),
                                   QItemSelectionModel::ClearAndSelect);
}

QString joined(const QList<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(u' ');
}

// The cells' columns; a header cell or none counts as no column.
QString columnsOf(const QList<QAccessibleInterface *> &cells)
{
    QList<int> columns;
    for (QAccessibleInterface *cell : cells)
        columns << (cell && cell->role() == QAccessible::Cell ? cell->tableCellInterface()->columnIndex() : -1);
    return joined(columns);
}

QString selectionOf(TStringGrid *grid)
{
    QAccessibleTableInterface *table = tableOf(grid);
    return QStringLiteral("cells %1, columns %2, rows %3; %4 cells, %5 columns, %6 rows")
        .arg(columnsOf(table->selectedCells()), joined(table->selectedColumns()), joined(table->selectedRows()))
        .arg(table->selectedCellCount())
        .arg(table->selectedColumnCount())
        .arg(table->selectedRowCount());
}

QString yesNo(bool answer)
{
    return answer ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Question)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void countFieldValue_data();
    void countFieldValue();
    void stepButtonsHaveNames();
    void everyCellAnswersByIndexAndPosition();
    void cellRectangles_data();
    void cellRectangles();
    void bridgeNumberingFindsEveryCell();
    void onlyCellsOnScreenShow_data();
    void onlyCellsOnScreenShow();
    void cellEditorIsTextOfItsTable();
    void textItemsAtEveryOffset_data();
    void textItemsAtEveryOffset();
    void textItemsByExample_data();
    void textItemsByExample();
    void attributeRunsCoverTheWholeText_data();
    void attributeRunsCoverTheWholeText();
    void editsClampTheirOffsets_data();
    void editsClampTheirOffsets();
    void selectionAndCaretClampTheirOffsets_data();
    void selectionAndCaretClampTheirOffsets();
    void cellEditorEditsReachTheCell();
    void cellsRefuseEdits();
    void everyTextCallTakesAnyOffsets();
    void charactersStandSideBySide_data();
    void charactersStandSideBySide();
    void countFieldValueIsHeldInRange_data();
    void countFieldValueIsHeldInRange();
    void textRangesInsideTheText_data();
    void textRangesInsideTheText();
    void caretOfTheField_data();
    void caretOfTheField();
    void rangeSelectionAnswers_data();
    void rangeSelectionAnswers();
    void cellsOutsideTheTable_data();
    void cellsOutsideTheTable();
    void tableDescriptionReachesTheCurrentCell();
    void callsAndReplies_data();
    void callsAndReplies();
    void noticeShowsWhileItTells();

private:
    QLineEdit *openStockEditor(const QString &text);
    QList<QAccessibleTextInterface *> textsHolding(const QString &text);
    QList<QAccessibleInterface *> editableHolding(const QString &text);

    std::unique_ptr<Controls> controls;
};

void AccessibilityTest::init()
{
    installAccessibleInterfaces();
    controls = std::make_unique<Controls>();
    controls->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&controls->window));
}

void AccessibilityTest::cleanup()
{
    controls.reset();
}

void AccessibilityTest::countFieldValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("start") << "10" << 10;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("hexadecimal") << "$1F" << 31;
    QTest::newRow("no integer") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("highest") << "2147483647" << 2147483647;
}

void AccessibilityTest::countFieldValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    controls->count->setText(text);
    QAccessibleInterface *field = accessibleOf(controls->count);
    QAccessibleValueInterface *values = field->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), value);
    QAccessibleTextInterface *texts = field->textInterface();
    QVERIFY(texts);
    QCOMPARE(texts->characterCount(), text.size());
    QCOMPARE(texts->text(0, texts->characterCount()), text);
    QCOMPARE(field->text(QAccessible::Value), text);
}

void AccessibilityTest::stepButtonsHaveNames()
{
    QCOMPARE(accessibleOf(controls->count->upButton())->text(QAccessible::Name), QStringLiteral("Anzahl erhöhen"));
    QCOMPARE(accessibleOf(controls->count->downButton())->text(QAccessible::Name), QStringLiteral("Anzahl verringern"));
}

// Index to position and back, extents, text and header of every cell, as AT-SPI's
// GetIndexAt, GetAccessibleAt and the table cell interface ask them.
void AccessibilityTest::everyCellAnswersByIndexAndPosition()
{
    for (TStringGrid *grid : {controls->stock, controls->solution}) {
        QAccessibleInterface *table = accessibleOf(grid);
        QAccessibleTableInterface *cells = table->tableInterface();
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface *cell = cells->cellAt(0, column);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), table);
            const int index = table->indexOfChild(cell);
            QCOMPARE(table->child(index), cell);
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), 0);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->rowExtent(), 1);
            QCOMPARE(place->columnExtent(), 1);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromStdString(grid->cell(column, 1)));
            const auto headers = place->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.first()->role(), QAccessible::ColumnHeader);
            QCOMPARE(headers.first()->text(QAccessible::Name), QString::fromStdString(grid->cell(column, 0)));
        }
    }
}

void AccessibilityTest::cellRectangles_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QRect>("cell");   // in the table's coordinates
    QTest::addColumn<QRect>("header"); // the same
    // Inside the 2-pixel frame: the header row 25 pixels high with its grid line, then the data
    // row. A header section holds its column's grid line; a data cell stops before it.
    // clang-format off
    QTest::newRow("stock, first") << "stock" << 0 << QRect(2, 27, 64, 24) << QRect(2, 2, 65, 25);
    QTest::newRow("stock, fourth") << "stock" << 3 << QRect(197, 27, 64, 24) << QRect(197, 2, 65, 25);
    QTest::newRow("stock, last") << "stock" << 9 << QRect(587, 27, 64, 24) << QRect(587, 2, 65, 25);
    QTest::newRow("solution, first") << "solution" << 0 << QRect(2, 27, 30, 24) << QRect(2, 2, 31, 25);
    QTest::newRow("solution, twentieth") << "solution" << 19 << QRect(591, 27, 30, 24) << QRect(591, 2, 31, 25);
    // clang-format on
}

void AccessibilityTest::cellRectangles()
{
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(QRect, cell);
    QFETCH(QRect, header);
    auto *grid = controls->window.findChild<TStringGrid *>(table);
    QVERIFY(grid);
    QAccessibleInterface *accessible = accessibleOf(grid);
    QAccessibleInterface *data = accessible->tableInterface()->cellAt(0, column);
    const QPoint origin = grid->mapToGlobal(QPoint(0, 0));
    QCOMPARE(data->rect().translated(-origin), cell);
    QCOMPARE(data->tableCellInterface()->columnHeaderCells().first()->rect().translated(-origin), header);
}

// Qt 6.4's AT-SPI bridge answers GetRowColumnExtentsAtIndex(i) with the cell at row
// i / columns, column i % columns, and reads it without a check: for every child index the
// table must give a cell there, and for a data cell the one with that index. Its
// GetColumnAtIndex answers a column header's index itself as its column: the header of
// column c must be child c, standing above data cell c.
void AccessibilityTest::bridgeNumberingFindsEveryCell()
{
    for (TStringGrid *grid : {controls->stock, controls->solution}) {
        QAccessibleInterface *table = accessibleOf(grid);
        QAccessibleTableInterface *cells = table->tableInterface();
        const int columns = cells->columnCount();
        for (int index = 0; index < table->childCount(); ++index) {
            const QString where = QString("child index %1").arg(index);
            QAccessibleInterface *asked = cells->cellAt(index / columns, index % columns);
            QVERIFY2(asked && asked->tableCellInterface(), qPrintable(where));
            QAccessibleInterface *child = table->child(index);
            if (child->role() == QAccessible::ColumnHeader) {
                QVERIFY2(index < columns, qPrintable(where));
                QCOMPARE(child->rect().left(), cells->cellAt(0, index)->rect().left());
                continue;
            }
            QCOMPARE(child->role(), QAccessible::Cell);
            QCOMPARE(asked, child);
            QCOMPARE(asked->tableCellInterface()->columnIndex(), child->tableCellInterface()->columnIndex());
        }
    }
}

void AccessibilityTest::onlyCellsOnScreenShow_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("scrolledTo"); // the column made current first, or -1
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("hidden");
    // The solution table's 650 pixels inside its frame hold 31 pixels a column: columns 0 to
    // 20, the last of them in part.
    QTest::newRow("stock") << "stock" << -1 << QList<int>{0, 5, 9} << QList<int>{};
    QTest::newRow("solution at its start") << "solution" << -1 << QList<int>{0, 19, 20} << QList<int>{21, 99, 171};
    QTest::newRow("solution at its end") << "solution" << 171 << QList<int>{151, 171} << QList<int>{0, 20};
}

// A cell or header far right of the table's visible part once said it was showing.
void AccessibilityTest::onlyCellsOnScreenShow()
{
    QFETCH(QString, table);
    QFETCH(int, scrolledTo);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, hidden);
    auto *grid = controls->window.findChild<TStringGrid *>(table);
    QVERIFY(grid);
    if (scrolledTo >= 0)
        grid->scrollTo(grid->model()->index(0, scrolledTo));
    QAccessibleTableInterface *cells = accessibleOf(grid)->tableInterface();
    for (const auto &[columns, showing] : {std::pair{shown, true}, std::pair{hidden, false}}) {
        for (int column : columns) {
            QAccessibleInterface *data = cells->cellAt(0, column);
            QAccessibleInterface *header = data->tableCellInterface()->columnHeaderCells().first();
            for (QAccessibleInterface *cell : {data, header}) {
                const QString where = QString("%1 of column %2").arg(cell->role()).arg(column);
                QVERIFY2(cell->state().invisible != showing, qPrintable(where));
                QVERIFY2(cell->state().offscreen != showing, qPrintable(where));
            }
        }
    }
    controls->window.hide();
    QVERIFY(cells->cellAt(0, 0)->state().invisible);
    QVERIFY(cells->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().first()->state().invisible);
}

QLineEdit *AccessibilityTest::openStockEditor(const QString &text)
{
    if (!focused(*controls->stock))
        return nullptr;
    QTest::keyClick(controls->stock, Qt::Key_F2);
    QLineEdit *editor = controls->stock->cellEditor();
    if (editor)
        editor->setText(text);
    return editor;
}

// The count field's and the open cell editor's text interfaces, holding text.
QList<QAccessibleTextInterface *> AccessibilityTest::textsHolding(const QString &text)
{
    controls->count->setText(text);
    QLineEdit *editor = openStockEditor(text);
    if (!editor)
        return {};
    return {accessibleOf(controls->count)->textInterface(), accessibleOf(editor)->textInterface()};
}

// The count field's and the open cell editor's accessible interfaces, holding text.
QList<QAccessibleInterface *> AccessibilityTest::editableHolding(const QString &text)
{
    controls->count->setText(text);
    QLineEdit *editor = openStockEditor(text);
    if (!editor)
        return {};
    return {accessibleOf(controls->count), accessibleOf(editor)};
}

void AccessibilityTest::cellEditorIsTextOfItsTable()
{
    QLineEdit *editor = openStockEditor("12");
    QVERIFY(editor);
    QAccessibleInterface *text = accessibleOf(editor);
    QAccessibleInterface *table = accessibleOf(controls->stock);
    QCOMPARE(text->role(), QAccessible::EditableText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Wimpelsorten 1"));
    QCOMPARE(text->parent(), table);
    QCOMPARE(table->child(table->indexOfChild(text)), text);
    QCOMPARE(table->focusChild(), text);
}

void AccessibilityTest::textItemsAtEveryOffset_data()
{
    QTest::addColumn<QString>("text");
    for (const QString &text : sampleTexts)
        QTest::newRow(qPrintable(text.isEmpty() ? QStringLiteral("empty") : text)) << text;
}

// Every boundary type at every offset, the end of the text included (where Qt 6.4's own line
// edit interface never returns): the item holds the offset, lies inside the text and reads
// as the text there; the items before and after it meet it.
void AccessibilityTest::textItemsAtEveryOffset()
{
    QFETCH(QString, text);
    const QList<QAccessibleTextInterface *> interfaces = textsHolding(text);
    QCOMPARE(interfaces.size(), 2);
    const int length = static_cast<int>(text.size());
    for (QAccessibleTextInterface *texts : interfaces) {
        for (QAccessible::TextBoundaryType type : allBoundaries) {
            for (int offset = 0; offset <= length; ++offset) {
                const QString where = QString("boundary %1 at %2").arg(type).arg(offset);
                int start = -2;
                int end = -2;
                const QString item = texts->textAtOffset(offset, type, &start, &end);
                QVERIFY2(start >= 0 && start <= end && end <= length, qPrintable(where));
                QCOMPARE(item, text.mid(start, end - start));
                if (type == QAccessible::NoBoundary) {
                    QCOMPARE(item, text);
                    continue;
                }
                if (offset == length) {
                    QCOMPARE(start, length);
                    QCOMPARE(end, length);
                } else {
                    QVERIFY2(start <= offset && offset < end, qPrintable(where));
                }
                int beforeStart = -2;
                int beforeEnd = -2;
                const QString before = texts->textBeforeOffset(offset, type, &beforeStart, &beforeEnd);
                QCOMPARE(before, text.mid(beforeStart, beforeEnd - beforeStart));
                QCOMPARE(beforeEnd, offset == length ? length : start);
                int afterStart = -2;
                int afterEnd = -2;
                const QString after = texts->textAfterOffset(offset, type, &afterStart, &afterEnd);
                QCOMPARE(after, text.mid(afterStart, afterEnd - afterStart));
                QCOMPARE(afterStart, end);
            }
        }
    }
}

void AccessibilityTest::textItemsByExample_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("character") << "123" << int(QAccessible::CharBoundary) << 1 << "2" << 1 << 2;
    QTest::newRow("character at the end") << "123" << int(QAccessible::CharBoundary) << 3 << "" << 3 << 3;
    QTest::newRow("letter with its mark") << "a\u0308b" << int(QAccessible::CharBoundary) << 0 << "a\u0308" << 0 << 2;
    QTest::newRow("number as a word") << "10" << int(QAccessible::WordBoundary) << 1 << "10" << 0 << 2;
    QTest::newRow("word at the end") << "10" << int(QAccessible::WordBoundary) << 2 << "" << 2 << 2;
    QTest::newRow("word with its space") << "Zwei Wörter" << int(QAccessible::WordBoundary) << 2 << "Zwei " << 0 << 5;
    QTest::newRow("sign before a number") << "-5" << int(QAccessible::WordBoundary) << 0 << "-" << 0 << 1;
    QTest::newRow("second sentence") << "Eins. Zwei." << int(QAccessible::SentenceBoundary) << 7 << "Zwei." << 6 << 11;
    QTest::newRow("sentence at the end") << "Eins." << int(QAccessible::SentenceBoundary) << 5 << "" << 5 << 5;
    QTest::newRow("line") << "12 34" << int(QAccessible::LineBoundary) << 3 << "12 34" << 0 << 5;
}

void AccessibilityTest::textItemsByExample()
{
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, item);
    QFETCH(int, start);
    QFETCH(int, end);
    const QList<QAccessibleTextInterface *> interfaces = textsHolding(text);
    QCOMPARE(interfaces.size(), 2);
    for (QAccessibleTextInterface *texts : interfaces) {
        int gotStart = -2;
        int gotEnd = -2;
        QCOMPARE(texts->textAtOffset(offset, QAccessible::TextBoundaryType(boundary), &gotStart, &gotEnd), item);
        QCOMPARE(gotStart, start);
        QCOMPARE(gotEnd, end);
    }
}

void AccessibilityTest::attributeRunsCoverTheWholeText_data()
{
    textItemsAtEveryOffset_data();
}

// A run of length zero made the screen reader drop the last character: "10" read as "1".
void AccessibilityTest::attributeRunsCoverTheWholeText()
{
    QFETCH(QString, text);
    const QList<QAccessibleTextInterface *> interfaces = textsHolding(text);
    QCOMPARE(interfaces.size(), 2);
    for (QAccessibleTextInterface *texts : interfaces) {
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -2;
            int end = -2;
            texts->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
    }
}

void AccessibilityTest::editsClampTheirOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("result");
    QTest::newRow("delete inside") << "123" << Edit::Delete << 1 << 2 << ""
                                   << "13";
    QTest::newRow("delete to -1, the end") << "123" << Edit::Delete << 1 << -1 << ""
                                           << "1";
    QTest::newRow("delete from before the start") << "123" << Edit::Delete << intMin << 2 << ""
                                                  << "3";
    QTest::newRow("delete past the end") << "123" << Edit::Delete << 2 << intMax << ""
                                         << "12";
    QTest::newRow("delete with the end before the start") << "123" << Edit::Delete << 1 << intMin << ""
                                                          << "123";
    QTest::newRow("delete from past the end") << "123" << Edit::Delete << intMax << intMin << ""
                                              << "123";
    QTest::newRow("insert inside") << "13" << Edit::Insert << 1 << 0 << "2"
                                   << "123";
    QTest::newRow("insert before the start") << "10" << Edit::Insert << intMin << 0 << "-"
                                             << "-10";
    QTest::newRow("insert past the end") << "10" << Edit::Insert << intMax << 0 << "5"
                                         << "105";
    QTest::newRow("insert letters, as a paste may") << "1" << Edit::Insert << 1 << 0 << "x"
                                                    << "1x";
    QTest::newRow("replace inside") << "123" << Edit::Replace << 1 << 2 << "45"
                                    << "1453";
    QTest::newRow("replace all") << "123" << Edit::Replace << intMin << intMax << "7"
                                 << "7";
    QTest::newRow("replace an empty range") << "123" << Edit::Replace << 2 << 1 << "0"
                                            << "1203";
}

// Offsets outside the text are clamped into it (Qt 6.4's bridge, given no editing interface,
// replaced with a negative length: a heap overflow); each edit goes through the line edit.
void AccessibilityTest::editsClampTheirOffsets()
{
    QFETCH(QString, text);
    QFETCH(Edit, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, result);
    const QList<QAccessibleInterface *> interfaces = editableHolding(text);
    QCOMPARE(interfaces.size(), 2);
    for (QAccessibleInterface *accessible : interfaces) {
        QAccessibleEditableTextInterface *editing = accessible->editableTextInterface();
        QVERIFY(editing);
        accessible->textInterface()->setCursorPosition(0);
        if (edit == Edit::Delete)
            editing->deleteText(start, end);
        else if (edit == Edit::Insert)
            editing->insertText(start, inserted);
        else
            editing->replaceText(start, end, inserted);
        QCOMPARE(static_cast<QLineEdit *>(accessible->object())->text(), result);
        QCOMPARE(accessible->text(QAccessible::Value), result);
    }
}

void AccessibilityTest::selectionAndCaretClampTheirOffsets_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("selectedStart"); // -1: nothing selected
    QTest::addColumn<int>("selectedEnd");
    QTest::addColumn<int>("caret");
    QTest::newRow("inside") << 1 << 2 << 1 << 2 << 2;
    QTest::newRow("end far before the start") << 0 << intMin << -1 << -1 << 0;
    QTest::newRow("start far before the text") << intMin << 3 << 0 << 2 << 2;
    QTest::newRow("to -1, the end") << 1 << -1 << 1 << 2 << 2;
    QTest::newRow("both past the end") << intMax << intMax << -1 << -1 << 2;
    QTest::newRow("the whole 32-bit range") << intMin << intMax << 0 << 2 << 2;
}

// Text.setSelection(0, INT_MIN, 3) once computed the selection's length as end - start.
void AccessibilityTest::selectionAndCaretClampTheirOffsets()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, selectedStart);
    QFETCH(int, selectedEnd);
    QFETCH(int, caret);
    for (QAccessibleTextInterface *texts : textsHolding("10")) {
        texts->setSelection(0, start, end);
        int gotStart = -2;
        int gotEnd = -2;
        texts->selection(0, &gotStart, &gotEnd);
        QCOMPARE(gotStart, selectedStart);
        QCOMPARE(gotEnd, selectedEnd);
        QCOMPARE(texts->selectionCount(), selectedStart < 0 ? 0 : 1);
        QCOMPARE(texts->cursorPosition(), caret);
        texts->removeSelection(0);
        texts->addSelection(start, end);
        QCOMPARE(texts->selectionCount(), selectedStart < 0 ? 0 : 1);
        texts->setCursorPosition(start);
        QCOMPARE(texts->cursorPosition(), std::clamp(start, 0, 2));
    }
}

// An edit through the editing interface is the user's: the cell takes it at once, as it
// takes what is typed.
void AccessibilityTest::cellEditorEditsReachTheCell()
{
    QLineEdit *editor = openStockEditor("1");
    QVERIFY(editor);
    QAccessibleEditableTextInterface *editing = accessibleOf(editor)->editableTextInterface();
    QVERIFY(editing);
    editing->insertText(intMax, "7");
    QCOMPARE(controls->stock->cellText(0, 1), QStringLiteral("17"));
    editing->replaceText(0, -1, "3");
    QCOMPARE(controls->stock->cellText(0, 1), QStringLiteral("3"));
    editing->deleteText(intMin, intMax);
    QCOMPARE(controls->stock->cellText(0, 1), QString());
}

// The cells offer the editing interface, read-only: without one, the bridge's own fallback
// would write past the text.
void AccessibilityTest::cellsRefuseEdits()
{
    QAccessibleInterface *table = accessibleOf(controls->stock);
    for (int index = 0; index < table->childCount(); ++index) {
        QAccessibleInterface *cell = table->child(index);
        const QString before = cell->text(QAccessible::Name);
        QAccessibleEditableTextInterface *editing = cell->editableTextInterface();
        QVERIFY2(editing, qPrintable(QString("child %1").arg(index)));
        editing->deleteText(1, intMin);
        editing->deleteText(0, -1);
        editing->insertText(intMax, "9");
        editing->replaceText(intMin, intMax, "9");
        QCOMPARE(cell->text(QAccessible::Name), before);
        QCOMPARE(cell->textInterface()->text(0, -1), before);
    }
}

// Every text and editing call with every pair of offsets: nothing reads outside a text or
// overflows (the sanitizer build sees both), and every answer lies inside the text.
void AccessibilityTest::everyTextCallTakesAnyOffsets()
{
    QList<QAccessibleInterface *> interfaces = editableHolding("12");
    QCOMPARE(interfaces.size(), 2);
    interfaces << accessibleOf(controls->stock)->child(0) << accessibleOf(controls->stock)->child(10);
    for (QAccessibleInterface *accessible : interfaces) {
        QAccessibleTextInterface *texts = accessible->textInterface();
        QAccessibleEditableTextInterface *editing = accessible->editableTextInterface();
        QVERIFY(texts && editing);
        const QString original = texts->text(0, -1);
        for (int first : anyOffsets) {
            for (int second : anyOffsets) {
                int start = -2;
                int end = -2;
                const int length = texts->characterCount();
                QVERIFY(texts->text(first, second).size() <= length);
                for (QAccessible::TextBoundaryType type : allBoundaries) {
                    texts->textAtOffset(first, type, &start, &end);
                    texts->textBeforeOffset(first, type, &start, &end);
                    texts->textAfterOffset(first, type, &start, &end);
                    QVERIFY(start >= -1 && start <= end && end <= length);
                }
                texts->attributes(first, &start, &end);
                texts->characterRect(first);
                texts->setSelection(first, first, second);
                texts->addSelection(first, second);
                texts->selection(first, &start, &end);
                texts->removeSelection(first);
                texts->setCursorPosition(first);
                QVERIFY(texts->cursorPosition() >= 0 && texts->cursorPosition() <= length);
                texts->scrollToSubstring(first, second);
                texts->offsetAtPoint(QPoint(first, second));
                editing->deleteText(first, second);
                editing->insertText(first, "ab");
                editing->replaceText(first, second, "c");
                editing->replaceText(0, -1, original);
            }
        }
        QCOMPARE(texts->text(0, -1), original);
    }
}

void AccessibilityTest::charactersStandSideBySide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("number, caret at the end") << "123" << 3;
    QTest::newRow("number, caret inside") << "123" << 1;
    QTest::newRow("words") << "Zwei Wörter" << 0;
    QTest::newRow("two ones") << "11" << 2;
    QTest::newRow("two ones, caret between") << "11" << 1;
    QTest::newRow("narrow and wide") << "1W1i" << 0;
    QTest::newRow("umlaut") << "ä1" << 2;
}

// In a line edit each character stands right after the one before, sharing at most an edge
// with it, on the caret's line and inside the field, wherever the caret is, and the middle of
// a character names it (that of the first "1" of "11" named the second); outside the text
// there is none.
void AccessibilityTest::charactersStandSideBySide()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    for (QAccessibleTextInterface *texts : textsHolding(text)) {
        texts->setCursorPosition(caret);
        const QRect caretRect = texts->characterRect(caret == text.size() ? caret - 1 : caret);
        QRect before;
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect character = texts->characterRect(offset);
            const QString where = QString("character %1").arg(offset);
            QVERIFY2(character.width() > 0, qPrintable(where));
            QCOMPARE(character.top(), caretRect.top());
            QCOMPARE(character.height(), caretRect.height());
            QCOMPARE(texts->offsetAtPoint(character.center()), offset);
            if (offset > 0)
                QVERIFY2(character.left() == before.right() + 1, qPrintable(where));
            before = character;
        }
        QVERIFY(texts->characterRect(-1).isNull());
        QVERIFY(texts->characterRect(static_cast<int>(text.size())).isNull());
    }
    const QRect field(controls->count->mapToGlobal(QPoint(0, 0)), controls->count->size());
    QAccessibleTextInterface *fieldText = accessibleOf(controls->count)->textInterface();
    QVERIFY(field.contains(fieldText->characterRect(0)));
    QVERIFY(field.contains(fieldText->characterRect(static_cast<int>(text.size()) - 1)));
}

void AccessibilityTest::countFieldValueIsHeldInRange_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<int>("value");
    QTest::newRow("inside") << 12.0 << 12;
    QTest::newRow("rounded") << 2.6 << 3;
    QTest::newRow("far above") << 1e300 << intMax;
    QTest::newRow("far below") << -1e300 << intMin;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << intMax;
    QTest::newRow("no number") << std::nan("") << 10;
}

void AccessibilityTest::countFieldValueIsHeldInRange()
{
    QFETCH(double, asked);
    QFETCH(int, value);
    QAccessibleValueInterface *values = accessibleOf(controls->count)->valueInterface();
    values->setCurrentValue(asked);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(controls->count->value(), value);
}

void AccessibilityTest::textRangesInsideTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("range");
    QTest::newRow("inside") << "12345" << 1 << 3 << "23";
    QTest::newRow("to the end") << "12345" << 2 << 5 << "345";
    QTest::newRow("last character") << "12345" << 4 << 5 << "5";
    QTest::newRow("empty, inside") << "12345" << 3 << 3 << "";
    QTest::newRow("letter with its mark") << "a\u0308b" << 1 << 3 << "\u0308b";
}

// A range that does not start at 0 holds exactly end - start characters, in a cell as in the
// count field.
void AccessibilityTest::textRangesInsideTheText()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, range);
    controls->stock->setCellText(0, 1, text);
    controls->count->setText(text);
    for (QAccessibleInterface *accessible :
         {accessibleOf(controls->stock)->tableInterface()->cellAt(0, 0), accessibleOf(controls->count)}) {
        QCOMPARE(accessible->textInterface()->text(start, end), range);
        QCOMPARE(accessible->textInterface()->text(start, end).size(), end - start);
    }
}

void AccessibilityTest::caretOfTheField_data()
{
    QTest::addColumn<int>("caret");
    QTest::newRow("start") << 0;
    QTest::newRow("middle") << 2;
    QTest::newRow("end") << 5;
}

void AccessibilityTest::caretOfTheField()
{
    QFETCH(int, caret);
    controls->count->setText("12345");
    controls->count->setCursorPosition(caret);
    QCOMPARE(accessibleOf(controls->count)->textInterface()->cursorPosition(), caret);
}

void AccessibilityTest::rangeSelectionAnswers_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("one cell") << 3 << 3;
    QTest::newRow("a range") << 2 << 6;
    QTest::newRow("the whole row") << 0 << 9;
}

// After a range selected in the stock table: the selected columns, the one row only when it
// is selected whole, and the counts that go with them.
void AccessibilityTest::rangeSelectionAnswers()
{
    QFETCH(int, first);
    QFETCH(int, last);
    TStringGrid *grid = controls->stock;
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, first), grid->model()->index(0, last)),
                                   QItemSelectionModel::ClearAndSelect);
    QAccessibleTableInterface *table = accessibleOf(grid)->tableInterface();
    const bool wholeRow = first == 0 && last == grid->colCount() - 1;
    for (int column = -1; column <= grid->colCount(); ++column)
        QCOMPARE(table->isColumnSelected(column), column >= first && column <= last);
    QCOMPARE(table->selectedColumnCount(), last - first + 1);
    QCOMPARE(table->selectedCellCount(), last - first + 1);
    QCOMPARE(table->isRowSelected(0), wholeRow);
    QVERIFY(!table->isRowSelected(1));
    QCOMPARE(table->selectedRowCount(), wholeRow ? 1 : 0);
}

void AccessibilityTest::callsAndReplies_data()
{
    QTest::addColumn<Question>("call");
    QTest::addColumn<QString>("reply");

    const auto statesOf = [](TStringGrid *Controls::*table) {
        return Question([table](Controls &c) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(c.*table)->state();
            return yesNo(state.multiSelectable) + u' ' + yesNo(state.extSelectable);
        });
    };
    // clang-format off
    // A spreadsheet-like grid: several cells at once, marked as a range.
    QTest::newRow("stock table: multi-selectable, extendable selection") << statesOf(&Controls::stock) << "true true";
    QTest::newRow("solution table: multi-selectable, extendable selection") << statesOf(&Controls::solution) << "true true";
    QTest::newRow("nothing marked: the current cell alone")
        << Question([](Controls &c) { return selectionOf(c.stock); })
        << "cells 0, columns 0, rows ; 1 cells, 1 columns, 0 rows";
    QTest::newRow("a range marked")
        << Question([](Controls &c) { mark(c.stock, 2, 4); return selectionOf(c.stock); })
        << "cells 2 3 4, columns 2 3 4, rows ; 3 cells, 3 columns, 0 rows";
    QTest::newRow("the whole row marked")
        << Question([](Controls &c) { mark(c.stock, 0, 9); return selectionOf(c.stock); })
        << "cells 0 1 2 3 4 5 6 7 8 9, columns 0 1 2 3 4 5 6 7 8 9, rows 0; 10 cells, 10 columns, 1 rows";
    QTest::newRow("a range marked, then cleared")
        << Question([](Controls &c) {
               mark(c.stock, 2, 4);
               c.stock->selectionModel()->clearSelection();
               return selectionOf(c.stock);
           })
        << "cells , columns , rows ; 0 cells, 0 columns, 0 rows";
    // The marking is the mouse's and the keys'; a call that changes nothing says so.
    QTest::newRow("selectRow")
        << Question([](Controls &c) {
               mark(c.stock, 2, 4);
               return yesNo(tableOf(c.stock)->selectRow(0)) + "; " + selectionOf(c.stock);
           })
        << "false; cells 2 3 4, columns 2 3 4, rows ; 3 cells, 3 columns, 0 rows";
    QTest::newRow("unselectColumn")
        << Question([](Controls &c) {
               mark(c.stock, 2, 4);
               return yesNo(tableOf(c.stock)->unselectColumn(3)) + "; " + selectionOf(c.stock);
           })
        << "false; cells 2 3 4, columns 2 3 4, rows ; 3 cells, 3 columns, 0 rows";
    QTest::newRow("column description: the header's text")
        << Question([](Controls &c) { return tableOf(c.stock)->columnDescription(4); }) << "5";
    QTest::newRow("column description past the last")
        << Question([](Controls &c) { return tableOf(c.stock)->columnDescription(10); }) << "";
    // A shorter chain keeps the longer one's texts beyond its columns.
    QTest::newRow("column description past the last of a shorter chain")
        << Question([](Controls &c) {
               c.solution->setColCount(6);
               return tableOf(c.solution)->columnDescription(6) + u'|' + tableOf(c.solution)->columnDescription(5);
           })
        << "|6";
    QTest::newRow("text: selection count without a selection")
        << Question([](Controls &c) {
               c.count->setText("123");
               c.count->deselect();
               return QString::number(QAccessible::queryAccessibleInterface(c.count)->textInterface()->selectionCount());
           })
        << "0";
    QTest::newRow("text: selection count with one")
        << Question([](Controls &c) {
               c.count->setText("123");
               c.count->setSelection(1, 2);
               return QString::number(QAccessible::queryAccessibleInterface(c.count)->textInterface()->selectionCount());
           })
        << "1";
    QTest::newRow("text: offsets at points outside the text")
        << Question([](Controls &c) {
               c.count->setText("123");
               QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(c.count)->textInterface();
               const QRect last = text->characterRect(2);
               const QPoint aboveField = c.count->mapToGlobal(QPoint(5, -5));
               return QStringLiteral("%1 %2").arg(text->offsetAtPoint(aboveField))
                   .arg(text->offsetAtPoint(last.center() + QPoint(last.width() + 4, 0)));
           })
        << "-1 -1";
    // clang-format on
}

// What the tables and texts answer a screen reader, as AT-SPI's Table, Selection and Text
// calls ask them.
void AccessibilityTest::callsAndReplies()
{
    QFETCH(Question, call);
    QFETCH(QString, reply);
    QCOMPARE(call(*controls), reply);
}

void AccessibilityTest::cellsOutsideTheTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("one past the last column") << 0 << 10;
    QTest::newRow("column -1") << 0 << -1;
    QTest::newRow("far right") << 0 << intMax;
    QTest::newRow("row -1") << -1 << 0;
    QTest::newRow("row 2") << 2 << 0;
}

// Qt 6.4's bridge reads whatever cellAt gives without a check: outside the table an answer
// that names no cell, never a cell and never nullptr.
void AccessibilityTest::cellsOutsideTheTable()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QAccessibleInterface *table = accessibleOf(controls->stock);
    QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
    QVERIFY(cell);
    QVERIFY(cell->tableCellInterface());
    QCOMPARE(cell->tableCellInterface()->rowIndex(), -1);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), -1);
    QCOMPARE(cell->tableCellInterface()->columnExtent(), 0);
    QCOMPARE(cell->text(QAccessible::Name), QString());
    QCOMPARE(table->indexOfChild(cell), -1);
    QVERIFY(!cell->textInterface());
}

// The window sets it, for one, while the solution table shows a chain that is no longer the
// stock's answer.
void AccessibilityTest::tableDescriptionReachesTheCurrentCell()
{
    TStringGrid *grid = controls->solution;
    QAccessibleInterface *table = accessibleOf(grid);
    grid->setCol(5);
    grid->setDescription(QStringLiteral("vorige Kette"));
    QCOMPARE(table->text(QAccessible::Description), QStringLiteral("vorige Kette"));
    QCOMPARE(table->tableInterface()->cellAt(0, 5)->text(QAccessible::Description), QStringLiteral("vorige Kette"));
    QCOMPARE(table->tableInterface()->cellAt(0, 4)->text(QAccessible::Description), QString());
    grid->setCol(4);
    QCOMPARE(table->tableInterface()->cellAt(0, 4)->text(QAccessible::Description), QStringLiteral("vorige Kette"));
    grid->setDescription({});
    QCOMPARE(table->text(QAccessible::Description), QString());
    QCOMPARE(table->tableInterface()->cellAt(0, 4)->text(QAccessible::Description), QString());
}

// A line on screen and its notice: to a screen reader a notification inside the line, with
// the line's text, showing while it tells it; the widget itself never shows.
void AccessibilityTest::noticeShowsWhileItTells()
{
    auto *line = new QLabel(&controls->window);
    line->setGeometry(88, 600, 400, 16);
    line->show();
    auto *notice = new Notice(line, std::chrono::milliseconds(50));
    QAccessibleInterface *told = accessibleOf(notice);
    QCOMPARE(told->role(), QAccessible::Notification);
    QAccessibleInterface *shownIn = accessibleOf(line);
    QCOMPARE(told->parent(), shownIn);
    QCOMPARE(shownIn->child(shownIn->indexOfChild(told)), told);
    QVERIFY(told->state().invisible);

    for (const QString &text : {QStringLiteral("Kette aus 172 Wimpeln, 10 Sorten."), QStringLiteral("Neuer Bestand")}) {
        line->setText(text);
        notice->tell(text);
        QCOMPARE(told->text(QAccessible::Name), text);
        QVERIFY(!told->state().invisible);
        QVERIFY(!told->state().offscreen);
        QCOMPARE(told->rect(), QRect(line->mapToGlobal(QPoint(0, 0)), line->size()));
    }
    QVERIFY(!notice->isVisible());
    QTRY_VERIFY(told->state().invisible);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Neuer Bestand"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
