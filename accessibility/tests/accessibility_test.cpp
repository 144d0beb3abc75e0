// The window as a screen reader reads it, asked through Qt's accessibility interfaces
// directly: roles, names, relations, the count field's value and text, the tables' cells and
// the focus. Events need a live bridge: the end-to-end test listens for them.
#include "testing/answer_box.h"
#include "testing/shown_form.h"
#include "testing/start_up_stock.h"
#include "testing/state_waits.h"
#include "widgets/notice.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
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

} // namespace

Q_DECLARE_METATYPE(Edit)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsTheFrameForm1();
    void countFieldIsANamedSpinBox();
    void countFieldValue_data();
    void countFieldValue();
    void stepButtonsHaveNames();
    void tablesHaveNamesAndOneDataRow();
    void everyCellAnswersByIndexAndPosition();
    void cellRectangles_data();
    void cellRectangles();
    void bridgeNumberingFindsEveryCell();
    void onlyCellsOnScreenShow_data();
    void onlyCellsOnScreenShow();
    void solutionTableReadsTheStartUpChain();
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
    void cellIsFocusedOnlyWithItsTable();
    void noticeShowsWhileItTells();
    void errorBoxIsAnAlert();

private:
    QLineEdit *openStockEditor(const QString &text);
    QList<QAccessibleTextInterface *> textsHolding(const QString &text);
    QList<QAccessibleInterface *> editableHolding(const QString &text);

    std::unique_ptr<TForm1> form;
};

void AccessibilityTest::init()
{
    QVERIFY(showNewForm(form));
}

void AccessibilityTest::cleanup()
{
    form.reset();
}

void AccessibilityTest::windowIsTheFrameForm1()
{
    QAccessibleInterface *window = accessibleOf(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
}

// Named once, by its own name: a screen reader's Where Am I says a labelling label and the name
// both, here the same words twice.
void AccessibilityTest::countFieldIsANamedSpinBox()
{
    QAccessibleInterface *field = accessibleOf(form->SpE_Anzahl);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Anzahl verschiedener Wimpel"));
    QVERIFY(field->relations(QAccessible::Label).isEmpty());
    QVERIFY(accessibleOf(form->Label1)->relations(QAccessible::Labelled).isEmpty());
    QVERIFY(field->state().editable);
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
    form->SpE_Anzahl->setText(text);
    QAccessibleInterface *field = accessibleOf(form->SpE_Anzahl);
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
    QCOMPARE(accessibleOf(form->SpE_Anzahl->upButton())->text(QAccessible::Name), QStringLiteral("Anzahl erhöhen"));
    QCOMPARE(accessibleOf(form->SpE_Anzahl->downButton())->text(QAccessible::Name),
             QStringLiteral("Anzahl verringern"));
}

void AccessibilityTest::tablesHaveNamesAndOneDataRow()
{
    for (const auto &[grid, name] : {std::pair{form->SG_Wimpelsorten, QStringLiteral("Wimpelsorten")},
                                     std::pair{form->SG_Loesung, QStringLiteral("Lösung")}}) {
        QAccessibleInterface *table = accessibleOf(grid);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), name);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 1);
        QCOMPARE(cells->columnCount(), grid->colCount());
    }
}

// Index to position and back, extents, text and header of every cell, as AT-SPI's
// GetIndexAt, GetAccessibleAt and the table cell interface ask them.
void AccessibilityTest::everyCellAnswersByIndexAndPosition()
{
    for (TStringGrid *grid : {form->SG_Wimpelsorten, form->SG_Loesung}) {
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
    QTest::newRow("stock, first") << "SG_Wimpelsorten" << 0 << QRect(2, 27, 64, 24) << QRect(2, 2, 65, 25);
    QTest::newRow("stock, fourth") << "SG_Wimpelsorten" << 3 << QRect(197, 27, 64, 24) << QRect(197, 2, 65, 25);
    QTest::newRow("stock, last") << "SG_Wimpelsorten" << 9 << QRect(587, 27, 64, 24) << QRect(587, 2, 65, 25);
    QTest::newRow("solution, first") << "SG_Loesung" << 0 << QRect(2, 27, 30, 24) << QRect(2, 2, 31, 25);
    QTest::newRow("solution, twentieth") << "SG_Loesung" << 19 << QRect(591, 27, 30, 24) << QRect(591, 2, 31, 25);
    // clang-format on
}

void AccessibilityTest::cellRectangles()
{
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(QRect, cell);
    QFETCH(QRect, header);
    auto *grid = form->findChild<TStringGrid *>(table);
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
    for (TStringGrid *grid : {form->SG_Wimpelsorten, form->SG_Loesung}) {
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
    QTest::newRow("stock") << "SG_Wimpelsorten" << -1 << QList<int>{0, 5, 9} << QList<int>{};
    QTest::newRow("solution at its start") << "SG_Loesung" << -1 << QList<int>{0, 19, 20} << QList<int>{21, 99, 171};
    QTest::newRow("solution at its end") << "SG_Loesung" << 171 << QList<int>{151, 171} << QList<int>{0, 20};
}

// A cell or header far right of the table's visible part once said it was showing.
void AccessibilityTest::onlyCellsOnScreenShow()
{
    QFETCH(QString, table);
    QFETCH(int, scrolledTo);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, hidden);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTRY_COMPARE(form->SG_Loesung->colCount(), 172);
    auto *grid = form->findChild<TStringGrid *>(table);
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
    form->hide();
    QVERIFY(cells->cellAt(0, 0)->state().invisible);
    QVERIFY(cells->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().first()->state().invisible);
}

void AccessibilityTest::solutionTableReadsTheStartUpChain()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTRY_COMPARE(accessibleOf(form->SG_Loesung)->tableInterface()->columnCount(), 172);
    QAccessibleTableInterface *cells = accessibleOf(form->SG_Loesung)->tableInterface();
    const std::vector<std::int32_t> chain = wimpel::startUpChain();
    for (int column = 0; column < 172; ++column) {
        QAccessibleInterface *cell = cells->cellAt(0, column);
        QCOMPARE(cell->text(QAccessible::Name), QString::number(chain[column]));
        QCOMPARE(cell->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name),
                 QString::number(column + 1));
    }
}

QLineEdit *AccessibilityTest::openStockEditor(const QString &text)
{
    if (!focused(*form->SG_Wimpelsorten))
        return nullptr;
    QTest::keyClick(form->SG_Wimpelsorten, Qt::Key_F2);
    QLineEdit *editor = form->SG_Wimpelsorten->cellEditor();
    if (editor)
        editor->setText(text);
    return editor;
}

// The count field's and the open cell editor's text interfaces, holding text.
QList<QAccessibleTextInterface *> AccessibilityTest::textsHolding(const QString &text)
{
    form->SpE_Anzahl->setText(text);
    QLineEdit *editor = openStockEditor(text);
    if (!editor)
        return {};
    return {accessibleOf(form->SpE_Anzahl)->textInterface(), accessibleOf(editor)->textInterface()};
}

// The count field's and the open cell editor's accessible interfaces, holding text.
QList<QAccessibleInterface *> AccessibilityTest::editableHolding(const QString &text)
{
    form->SpE_Anzahl->setText(text);
    QLineEdit *editor = openStockEditor(text);
    if (!editor)
        return {};
    return {accessibleOf(form->SpE_Anzahl), accessibleOf(editor)};
}

void AccessibilityTest::cellEditorIsTextOfItsTable()
{
    QLineEdit *editor = openStockEditor("12");
    QVERIFY(editor);
    QAccessibleInterface *text = accessibleOf(editor);
    QAccessibleInterface *table = accessibleOf(form->SG_Wimpelsorten);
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
    QCOMPARE(form->SG_Wimpelsorten->cellText(0, 1), QStringLiteral("17"));
    editing->replaceText(0, -1, "3");
    QCOMPARE(form->SG_Wimpelsorten->cellText(0, 1), QStringLiteral("3"));
    editing->deleteText(intMin, intMax);
    QCOMPARE(form->SG_Wimpelsorten->cellText(0, 1), QString());
}

// The cells offer the editing interface, read-only: without one, the bridge's own fallback
// would write past the text.
void AccessibilityTest::cellsRefuseEdits()
{
    QAccessibleInterface *table = accessibleOf(form->SG_Wimpelsorten);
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
    interfaces << accessibleOf(form->SG_Wimpelsorten)->child(0) << accessibleOf(form->SG_Wimpelsorten)->child(10);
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
}

// In a line edit each character stands right after the one before, on the caret's line and
// inside the field, wherever the caret is; outside the text there is none.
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
            if (offset > 0)
                QVERIFY2(std::abs(character.left() - before.right() - 1) <= 1, qPrintable(where));
            before = character;
        }
        QVERIFY(texts->characterRect(-1).isNull());
        QVERIFY(texts->characterRect(static_cast<int>(text.size())).isNull());
    }
    const QRect field(form->SpE_Anzahl->mapToGlobal(QPoint(0, 0)), form->SpE_Anzahl->size());
    QAccessibleTextInterface *fieldText = accessibleOf(form->SpE_Anzahl)->textInterface();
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
    QAccessibleValueInterface *values = accessibleOf(form->SpE_Anzahl)->valueInterface();
    values->setCurrentValue(asked);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(form->SpE_Anzahl->value(), value);
}

void AccessibilityTest::cellIsFocusedOnlyWithItsTable()
{
    QAccessibleTableInterface *stock = accessibleOf(form->SG_Wimpelsorten)->tableInterface();
    QAccessibleTableInterface *solution = accessibleOf(form->SG_Loesung)->tableInterface();
    QVERIFY(form->SG_Wimpelsorten->hasFocus());
    QVERIFY(stock->cellAt(0, 0)->state().focused);
    QVERIFY(!solution->cellAt(0, 0)->state().focused);
    QCOMPARE(accessibleOf(form->SG_Wimpelsorten)->focusChild(), stock->cellAt(0, 0));
    form->SpE_Anzahl->setFocus();
    QVERIFY(!stock->cellAt(0, 0)->state().focused);
    QCOMPARE(accessibleOf(form->SG_Wimpelsorten)->focusChild(), nullptr);
}

// A line on screen and its notice: to a screen reader a notification inside the line, with
// the line's text, showing while it tells it; the widget itself never shows.
void AccessibilityTest::noticeShowsWhileItTells()
{
    auto *line = new QLabel(form->widget());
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

// The box keeps what Qt gives it: an alert whose message is readable, with OK focused.
void AccessibilityTest::errorBoxIsAnAlert()
{
    form->SG_Wimpelsorten->setCell(0, 1, "x");
    QAccessible::Role role = QAccessible::NoRole;
    QString message;
    QAccessible::Role focusedRole = QAccessible::NoRole;
    whenBoxShown([this] { form->Button1->click(); },
                 [&](QMessageBox &box) {
                     role = accessibleOf(&box)->role();
                     message = accessibleOf(&box)->text(QAccessible::Value)
                         + accessibleOf(&box)->text(QAccessible::Description);
                     for (QLabel *label : box.findChildren<QLabel *>())
                         message += accessibleOf(label)->text(QAccessible::Name);
                     focusedRole = accessibleOf(QApplication::focusWidget())->role();
                 });
    QCOMPARE(role, QAccessible::AlertMessage);
    QVERIFY2(message.contains("'x' is not a valid integer value."), qPrintable(message));
    QCOMPARE(focusedRole, QAccessible::Button);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
