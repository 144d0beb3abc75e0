// The window's shared actions: the solution table's and the picture's menu, where the actions' keys reach,
// and the chain copied from the menu as Ctrl+A and Ctrl+C copy it.
#include "actions/window_actions.h"
#include "mainwindow/tests/shown_form.h"
#include "stepwindow/step_window.h"
#include "testing/grid_harness.h"
#include "testing/seen_menu.h"
#include "testing/state_waits.h"
#include "widgets/chain_picture.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace wimpel;

Q_DECLARE_METATYPE(wimpel::KeyScope)

namespace {
// Before the first chain, an image or a page would hold nothing.
QList<SeenEntry> chainMenu(bool chainDrawn)
{
    // clang-format off
    return {{"Kette kopieren", {}, chainDrawn},
            {"-", {}, true},
            {"Bild speichern …", QKeySequence(Qt::CTRL | Qt::Key_S), chainDrawn},
            {"Als Text speichern …", {}, chainDrawn},
            {"-", {}, true},
            {"Drucken …", QKeySequence(Qt::CTRL | Qt::Key_P), chainDrawn},
            {"Als Vorlage drucken …", {}, chainDrawn},
            {"-", {}, true},
            {"Schritt für Schritt …", QKeySequence(Qt::Key_F6), true}};
    // clang-format on
}
} // namespace

class WindowActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solutionTableMenu();
    void pictureMenu();
    void copyChainCopiesAsControlAAndC();
    void menuEntriesHaveLettersOfTheirOwn();
    void menusNameKeysInGerman();
    void keysReach_data();
    void keysReach();
    void stepByStepOpensItsWindowOnFirstUse();

private:
    std::unique_ptr<TForm1> form;
};

void WindowActionsTest::init()
{
    QVERIFY(showNewForm(form));
}

void WindowActionsTest::cleanup()
{
    form.reset();
}

void WindowActionsTest::solutionTableMenu()
{
    TStringGrid *table = form->SG_Loesung;
    QCOMPARE(seenMenu(table->viewport(), cellCentre(*table, 3)), chainMenu(false));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(seenMenu(table->viewport(), cellCentre(*table, 3)), chainMenu(true));
    // The menu key opens the same menu on a focused table.
    QVERIFY(focused(*table));
    QCOMPARE(seenMenu(table, QPoint(5, 5), {}, QContextMenuEvent::Keyboard), chainMenu(true));
}

// Each entry of a menu has a marked letter, and no two entries of a menu share one.
void WindowActionsTest::menuEntriesHaveLettersOfTheirOwn()
{
    for (const QList<QAction *> &menu : {form->actions->chainEntries(), form->actions->stockEntries()}) {
        QList<QChar> letters;
        for (const QAction *entry : menu) {
            if (!entry)
                continue;
            const QString text = entry->text();
            const qsizetype mark = text.indexOf(u'&');
            QVERIFY2(mark >= 0 && mark + 1 < text.size() && text.count(u'&') == 1, qPrintable(text));
            const QChar letter = text[mark + 1].toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters << letter;
        }
    }
}

// Qt's German catalogue names the keys as a German keyboard labels them.
void WindowActionsTest::menusNameKeysInGerman()
{
    const auto named = [](const QAction *action) { return action->shortcut().toString(QKeySequence::NativeText); };
    QCOMPARE(named(form->actions->undo), QStringLiteral("Strg+Z"));
    QStringList redoKeys;
    for (const QKeySequence &key : form->actions->redo->shortcuts())
        redoKeys << key.toString(QKeySequence::NativeText);
    QVERIFY2(redoKeys.contains(QStringLiteral("Strg+Umschalt+Z")), qPrintable(redoKeys.join(u' ')));
    QCOMPARE(named(form->actions->clear), QStringLiteral("Entf"));
    QCOMPARE(named(form->actions->saveImage), QStringLiteral("Strg+S"));
}

void WindowActionsTest::pictureMenu()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(seenMenu(form->picture, QPoint(20, 20)), chainMenu(true));
}

void WindowActionsTest::copyChainCopiesAsControlAAndC()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    TStringGrid *table = form->SG_Loesung;
    QVERIFY(focused(*table));
    table->setCol(5);
    QGuiApplication::clipboard()->setText("before");
    seenMenu(table->viewport(), cellCentre(*table, 5), "Kette kopieren");
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(table->col(), 5); // the menu marks nothing

    QGuiApplication::clipboard()->setText("before");
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied, QGuiApplication::clipboard()->text());
    QVERIFY(copied.startsWith("1\t2\t3\t"));
}

void WindowActionsTest::keysReach_data()
{
    QTest::addColumn<QString>("focus"); // "editor": the stock table's open cell editor
    QTest::addColumn<KeyScope>("scope");
    QTest::addColumn<bool>("reaches");

    const auto outside = KeyScope::OutsideCellEditor;
    const auto notText = KeyScope::OutsideTextFields;
    QTest::newRow("stock table") << "SG_Wimpelsorten" << outside << true;
    QTest::newRow("count field") << "SpE_Anzahl" << outside << true;
    QTest::newRow("Lösung") << "Button1" << outside << true;
    QTest::newRow("solution table") << "SG_Loesung" << outside << true;
    QTest::newRow("cell editor") << "editor" << outside << false;
    QTest::newRow("stock table, not in text fields") << "SG_Wimpelsorten" << notText << true;
    QTest::newRow("Zufall, not in text fields") << "Button2" << notText << true;
    QTest::newRow("count field, not in text fields") << "SpE_Anzahl" << notText << false;
    QTest::newRow("cell editor, not in text fields") << "editor" << notText << false;
}

// A key that no field claims for itself: whether the action sees it is the scope's doing.
void WindowActionsTest::keysReach()
{
    QFETCH(QString, focus);
    QFETCH(KeyScope, scope);
    QFETCH(bool, reaches);

    QAction *probe = form->actions->add("Probe", scope, QKeySequence::Find);
    QSignalSpy triggered(probe, &QAction::triggered);
    QVERIFY(focusOn(*form, focus));
    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(triggered.count(), reaches ? 1 : 0);
    if (focus == "editor") {
        QVERIFY(form->SG_Wimpelsorten->cellEditor());
        QCOMPARE(form->SG_Wimpelsorten->cell(0, 1), "7");
    }
}

// The seventh control stays off the Tab cycle; its window is made only when asked for and
// reads the stock without writing the main window's tables.
void WindowActionsTest::stepByStepOpensItsWindowOnFirstUse()
{
    QPushButton *button = form->stepButton;
    QCOMPARE(button->geometry().topLeft(), QPoint(320, 136));
    QCOMPARE(button->height(), form->Button1->height());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->toolTip().contains("F6"));
    QVERIFY(button->accessibleDescription().contains("F6"));
    QCOMPARE(form->Button1->nextInFocusChain(), form->SG_Loesung);
    QVERIFY(!form->stepWindow);

    const std::string stock = form->SG_Wimpelsorten->cell(2, 1);
    form->SG_Wimpelsorten->setFocus();
    QTest::keyClick(form->SG_Wimpelsorten, Qt::Key_F6);
    QVERIFY(form->stepWindow);
    QTRY_VERIFY(form->stepWindow->isVisible());
    QCOMPARE(form->stepWindow->windowTitle(), QString("Suche Schritt für Schritt – Wimpel"));
    QVERIFY(!form->stepWindow->isModal());
    QWidget *opened = form->stepWindow;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(form->stepWindow, opened);
    QCOMPARE(form->SG_Wimpelsorten->cell(2, 1), stock);
    QCOMPARE(form->SG_Loesung->cell(0, 1), std::string());
}

QTEST_MAIN(WindowActionsTest)
#include "window_actions_test.moc"
