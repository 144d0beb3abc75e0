// The main window as a screen reader reads it through Qt's accessibility interfaces: the
// window's and its controls' names, the label that labels nothing, the solution table after
// "Lösung", where the focus stands, the error box as an alert, the picture as an image, and
// the tables' menus opened by key. The interfaces themselves
// are tested on their own controls in accessibility/tests.
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/start_up_stock.h"
#include "widgets/chain_picture.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QAccessible>
#include <QAccessibleImageInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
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
    void pictureIsAnImageOfTheChain_data();
    void pictureIsAnImageOfTheChain();
    void menuKeysOpenTheMenuAtTheCurrentCell_data();
    void menuKeysOpenTheMenuAtTheCurrentCell();
    void textFieldsKeepTheirOwnMenus_data();
    void textFieldsKeepTheirOwnMenus();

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

void WindowAccessibilityTest::pictureIsAnImageOfTheChain_data()
{
    QTest::addColumn<QList<int>>("chain");
    QTest::addColumn<QString>("description");
    QTest::newRow("short") << QList<int>{1, 2, 1} << "Wimpelkette, 3 Wimpel: 1, 2, 1";
    QList<int> twenty;
    for (int index = 0; index < 20; ++index)
        twenty << 1 + index % 2;
    QTest::newRow("twenty") << twenty
                            << "Wimpelkette, 20 Wimpel: 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2";
    QTest::newRow("empty") << QList<int>{} << "Wimpelkette, leer";
}

// An image to a screen reader, its description the first 20 kinds, its size and place the
// picture's; the start-up chain as the window draws it, any other set directly.
void WindowAccessibilityTest::pictureIsAnImageOfTheChain()
{
    QFETCH(QList<int>, chain);
    QFETCH(QString, description);
    QAccessibleInterface *picture = accessibleOf(form->picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QAccessibleImageInterface *image = picture->imageInterface();
    QVERIFY(image);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTRY_COMPARE(form->picture->chain().size(), 172);
    QCOMPARE(image->imageDescription(),
             QStringLiteral("Wimpelkette, 172 Wimpel: 1, 2, 3, 2, 3, 4, 3, 4, 3, 4, 3, "
                            "4, 3, 4, 3, 4, 3, 4, 3, 4, …"));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Wimpelkette, 172 Wimpel"));
    QCOMPARE(image->imageSize(), form->picture->size());
    QCOMPARE(image->imagePosition(), form->picture->mapToGlobal(QPoint(0, 0)));
    form->picture->setChain(chain);
    QCOMPARE(image->imageDescription(), description);
    QCOMPARE(picture->text(QAccessible::Description), description);
}

namespace {

// The menu that the keys open in widget: its active entry's text once one is active (or once
// the wait is over), its place, and whether one of the window's own entries is in it.
struct OpenedMenu {
    bool opened = false;
    QString active;
    QPoint place;
    QStringList entries;
};

OpenedMenu menuOpenedBy(QWidget *widget, const std::function<void()> &keys, bool withActiveEntry = true)
{
    OpenedMenu seen;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || (withActiveEntry && !menu->activeAction() && ++polls < 200))
            return;
        poll.stop();
        seen = {true, menu->activeAction() ? menu->activeAction()->text().remove(u'&') : QString(), menu->pos(), {}};
        for (QAction *action : menu->actions())
            seen.entries << action->text().remove(u'&');
        menu->close();
    });
    poll.start(10);
    widget->setFocus();
    keys();
    // A line edit's own menu pops up without a loop of its own.
    static_cast<void>(QTest::qWaitFor([&seen] { return seen.opened; }));
    return seen;
}

} // namespace

void WindowAccessibilityTest::menuKeysOpenTheMenuAtTheCurrentCell_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("menuKey"); // else Shift+F10
    QTest::addColumn<QString>("active");
    // Undo and redo have nothing to do yet: cutting is the first entry that works.
    QTest::newRow("stock table, Shift+F10") << "SG_Wimpelsorten" << false << "Ausschneiden";
    QTest::newRow("stock table, menu key") << "SG_Wimpelsorten" << true << "Ausschneiden";
    QTest::newRow("solution table, Shift+F10") << "SG_Loesung" << false << "Kette kopieren";
    QTest::newRow("solution table, menu key") << "SG_Loesung" << true << "Kette kopieren";
}

// A menu opened by a key stands at the current cell with its first working entry active, the
// one a screen reader then names; Shift+F10 opens it as the menu key does.
void WindowAccessibilityTest::menuKeysOpenTheMenuAtTheCurrentCell()
{
    QFETCH(QString, widget);
    QFETCH(bool, menuKey);
    QFETCH(QString, active);
    auto *grid = form->findChild<TStringGrid *>(widget);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTRY_COMPARE(form->SG_Loesung->colCount(), 172);
    grid->setCol(3);
    const OpenedMenu seen = menuOpenedBy(grid, [grid, menuKey] {
        if (menuKey) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), grid->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(grid, &request);
        } else {
            QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        }
    });
    QVERIFY(seen.opened);
    QCOMPARE(seen.active, active);
    const QRect cell(grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(0, 3)).topLeft()),
                     grid->visualRect(grid->model()->index(0, 3)).size());
    QVERIFY2(cell.contains(seen.place), qPrintable(QString("menu at %1, %2").arg(seen.place.x()).arg(seen.place.y())));
}

void WindowAccessibilityTest::textFieldsKeepTheirOwnMenus_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("count field") << "SpE_Anzahl";
    QTest::newRow("cell editor") << "editor";
}

// Shift+F10 in a text field opens the field's own menu, as the menu key and the mouse do.
void WindowAccessibilityTest::textFieldsKeepTheirOwnMenus()
{
    QFETCH(QString, field);
    QVERIFY(focusOn(*form, field));
    QWidget *focus = QApplication::focusWidget();
    const OpenedMenu seen = menuOpenedBy(
        focus, [focus] { QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier); }, false);
    QVERIFY(seen.opened);
    QVERIFY2(!seen.entries.contains(QStringLiteral("Kette kopieren"))
                 && !seen.entries.contains(QStringLiteral("Rückgängig")),
             qPrintable(seen.entries.join(", ")));
    QVERIFY(seen.entries.size() > 3);
}

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
