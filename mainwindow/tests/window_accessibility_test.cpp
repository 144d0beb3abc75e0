// The main window as a screen reader reads it through Qt's accessibility interfaces: the
// window's and its controls' names, the label that labels nothing, the solution table after
// "Lösung", where the focus stands, and the error box as an alert. The interfaces themselves
// are tested on their own controls in accessibility/tests.
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/start_up_stock.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace wimpel;

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsTheFrameForm1();
    void countFieldIsANamedSpinBox();
    void tablesHaveNamesAndOneDataRow();
    void solutionTableReadsTheStartUpChain();
    void cellIsFocusedOnlyWithItsTable();
    void errorBoxIsAnAlert();

private:
    std::unique_ptr<TForm1> form;
};

void WindowAccessibilityTest::init()
{
    QVERIFY(showNewForm(form));
}

void WindowAccessibilityTest::cleanup()
{
    form.reset();
}

void WindowAccessibilityTest::windowIsTheFrameForm1()
{
    QAccessibleInterface *window = accessibleOf(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
}

// Named once, by its own name: a screen reader's Where Am I says a labelling label and the name
// both, here the same words twice.
void WindowAccessibilityTest::countFieldIsANamedSpinBox()
{
    QAccessibleInterface *field = accessibleOf(form->SpE_Anzahl);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Anzahl verschiedener Wimpel"));
    QVERIFY(field->relations(QAccessible::Label).isEmpty());
    QVERIFY(accessibleOf(form->Label1)->relations(QAccessible::Labelled).isEmpty());
    QVERIFY(field->state().editable);
}

void WindowAccessibilityTest::tablesHaveNamesAndOneDataRow()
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

void WindowAccessibilityTest::solutionTableReadsTheStartUpChain()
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

void WindowAccessibilityTest::cellIsFocusedOnlyWithItsTable()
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
void WindowAccessibilityTest::errorBoxIsAnAlert()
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

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
