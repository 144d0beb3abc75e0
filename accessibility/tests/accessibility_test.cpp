// The window as a screen reader reads it, asked through Qt's accessibility interfaces
// directly: roles, names, relations, the count field's value and text, the tables' cells and
// the focus. Events need a live bridge: the end-to-end test listens for them.
#include "testing/answer_box.h"
#include "testing/shown_form.h"
#include "testing/start_up_stock.h"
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

// Texts that the count field and the cell editor may hold, typed or pasted.
const QStringList sampleTexts{"", "10", "123", "-5", "  7 ", "Zwei Wörter. Und mehr!", "a\u0308b", "x,y"};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsTheFrameForm1();
    void countFieldIsALabelledSpinBox();
    void countFieldValue_data();
    void countFieldValue();
    void stepButtonsHaveNames();
    void tablesHaveNamesAndOneDataRow();
    void everyCellAnswersByIndexAndPosition();
    void cellRectangles_data();
    void cellRectangles();
    void bridgeNumberingFindsEveryCell();
    void solutionTableReadsTheStartUpChain();
    void cellEditorIsTextOfItsTable();
    void textItemsAtEveryOffset_data();
    void textItemsAtEveryOffset();
    void textItemsByExample_data();
    void textItemsByExample();
    void attributeRunsCoverTheWholeText_data();
    void attributeRunsCoverTheWholeText();
    void cellIsFocusedOnlyWithItsTable();
    void errorBoxIsAnAlert();

private:
    QLineEdit *openStockEditor(const QString &text);
    QList<QAccessibleTextInterface *> textsHolding(const QString &text);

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

void AccessibilityTest::countFieldIsALabelledSpinBox()
{
    QAccessibleInterface *field = accessibleOf(form->SpE_Anzahl);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Anzahl verschiedener Wimpel"));
    QCOMPARE(form->Label1->buddy(), form->SpE_Anzahl);
    const auto labels = field->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), form->Label1);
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
// table must give a cell there, and for a data cell the one with that index.
void AccessibilityTest::bridgeNumberingFindsEveryCell()
{
    for (TStringGrid *grid : {form->SG_Wimpelsorten, form->SG_Loesung}) {
        QAccessibleInterface *table = accessibleOf(grid);
        QAccessibleTableInterface *cells = table->tableInterface();
        const int columns = cells->columnCount();
        for (int index = 0; index < table->childCount(); ++index) {
            QAccessibleInterface *asked = cells->cellAt(index / columns, index % columns);
            QVERIFY2(asked && asked->tableCellInterface(), qPrintable(QString("child index %1").arg(index)));
            QAccessibleInterface *child = table->child(index);
            if (child->role() != QAccessible::Cell)
                continue;
            QCOMPARE(asked, child);
            QCOMPARE(asked->tableCellInterface()->columnIndex(), child->tableCellInterface()->columnIndex());
        }
    }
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
    form->SG_Wimpelsorten->setFocus();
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
