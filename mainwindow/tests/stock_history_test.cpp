// The stock table's undo history in the window: sequences of steps with the cells after
// each undo and redo, the keys and where they reach, the stock table's menu, and what undo
// leaves alone.
#include "actions/window_actions.h"
#include "mainwindow/tests/shown_form.h"
#include "testing/grid_harness.h"
#include "testing/row_texts.h"
#include "testing/seen_menu.h"
#include "testing/state_waits.h"
#include "widgets/spin_edit.h"
#include "widgets/status_line.h"
#include "widgets/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace wimpel;

namespace {

// Row 1 of the stock table, its cells separated by "|".
QStringList cells(const QString &row)
{
    // Empty parts are kept, so "1|||11" gives four cells with the second and third empty. A
    // cleared cell therefore still counts, and a trailing "|" stands for an empty last cell.
    return row.split(u'|');
}

// The ten counts add up to 172, the column count that undoLeavesSolutionAndCountField expects of
// the solution table. Change a count here and that number, the rows spelled out in the sequences
// and the restored "1", "2" and "16" in the tests below change with it.
const QString startUp = "1|2|44|11|14|34|16|9|19|22";
// What the first press of "Zufall" in a new window has to draw with the count field at 10. Several
// tests expect it in one run of the program, so the draws must start over with each window, not
// carry on from the window before.
const QString firstRandom = "5|24|4|43|3|15|46|19|39|17";
// The second draw in the same window. It has to come even when the first has been undone, while a
// redo has to bring back these same numbers and not a third draw.
const QString secondRandom = "35|43|36|16|9|17|24|13|42|14";

enum class Do {
    Type,          // text into cell `first`, then Enter
    Reopen,        // F2 and Enter on cell `first`
    Paste,         // text at cell `first` with Ctrl+V
    PasteInEditor, // the same into the editor that a click on the current cell opens, then Enter if it stays
    Delete,        // cells `first` to `last` marked, then Delete
    Cut,           // the same with Ctrl+X
    Zufall,
    Undo, // Ctrl+Z
    Redo, // Ctrl+Shift+Z
};

// Columns count from 0. Only Delete and Cut read `last`; Type, Paste and PasteInEditor use `first`
// and `text`, Reopen just `first`, and Zufall, Undo and Redo ignore all three.
struct Action {
    Do what;
    int first;
    int last;
    QString text;
};

// The row is compared after every step, so a step that should do nothing is written with the row
// unchanged. Status and current cell are compared only where given.
struct Step {
    Action action;
    QString row;    // row 1 of the stock table afterwards
    QString status; // after undo and redo: the status line; empty: not checked
    int current;    // after undo and redo: the current cell; -1: not checked
};

using Sequence = QList<Step>;

// This builder and those after it keep the sequences readable as tables. For the steps that are
// not undo or redo they leave the status empty and the current cell at -1, which stepsUndoAndRedo
// takes as not to be checked.
Step typing(int col, const QString &text, const QString &row)
{
    return {{Do::Type, col, col, text}, row, {}, -1};
}

Step reopening(int col, const QString &row)
{
    return {{Do::Reopen, col, col, {}}, row, {}, -1};
}

Step pasting(int col, const QString &text, const QString &row)
{
    return {{Do::Paste, col, col, text}, row, {}, -1};
}

Step pastingInEditor(int col, const QString &text, const QString &row)
{
    return {{Do::PasteInEditor, col, col, text}, row, {}, -1};
}

Step deleting(int first, int last, const QString &row)
{
    return {{Do::Delete, first, last, {}}, row, {}, -1};
}

Step cutting(int first, int last, const QString &row)
{
    return {{Do::Cut, first, last, {}}, row, {}, -1};
}

Step zufall(const QString &row)
{
    return {{Do::Zufall, 0, 0, {}}, row, {}, -1};
}

// With the defaults only the row is checked. Where a current cell is given, it is the first cell
// that the step changed: undoing a Delete of cells 3 and 4 expects 3.
Step undoing(const QString &row, const QString &status = {}, int current = -1)
{
    return {{Do::Undo, 0, 0, {}}, row, status, current};
}

Step redoing(const QString &row, const QString &status = {}, int current = -1)
{
    return {{Do::Redo, 0, 0, {}}, row, status, current};
}

// Qt's key codes for digits, the space and the letters A to Z equal the upper-case character
// codes, so 'z' is sent as Key_Z with the text "z". Other characters may have no such match. With
// the focus on the table, the first character opens the editor and replaces the cell's text.
void typeText(const QString &text)
{
    for (const QChar c : text)
        press(Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

// The editor closes on Enter once the event loop turns.
void closeWithEnter()
{
    press(Qt::Key_Return);
    settle();
}

// Marks by keyboard: for cells 1 to 2 the current cell is set to 1 and one Shift+Right follows.
// With first equal to last no key is pressed and the call just makes that cell current. A failing
// QVERIFY leaves this function alone, and the caller goes on with the failure recorded.
void markCells(TStringGrid &grid, int first, int last)
{
    QVERIFY(focused(grid));
    grid.setCol(first);
    for (int col = first; col < last; ++col)
        press(Qt::Key_Right, Qt::ShiftModifier);
}

// Carries out one action through keys and mouse, so that shortcuts, focus and editor take part as
// they do for a user. Keys go where the focus is; the cases that work on cells therefore call
// markCells first, which focuses the table, while undo and redo leave the focus where the step
// before put it.
void take(TForm1 &form, const Action &step)
{
    TStringGrid &stock = *form.SG_Wimpelsorten;
    switch (step.what) {
    case Do::Type:
        markCells(stock, step.first, step.first);
        typeText(step.text);
        closeWithEnter();
        break;
    case Do::Reopen:
        markCells(stock, step.first, step.first);
        press(Qt::Key_F2);
        closeWithEnter();
        break;
    case Do::Paste:
        // The clipboard is filled before every paste, because cleanup() does not reset it and an
        // earlier test's text may still be there.
        QGuiApplication::clipboard()->setText(step.text);
        markCells(stock, step.first, step.first);
        press(Qt::Key_V, Qt::ControlModifier);
        break;
    case Do::PasteInEditor:
        QGuiApplication::clipboard()->setText(step.text);
        // The cell has to be current before the click, since it is a click on the current cell
        // that opens the editor.
        markCells(stock, step.first, step.first);
        QTest::mouseClick(stock.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(stock, step.first));
        QVERIFY(stock.cellEditor());
        press(Qt::Key_V, Qt::ControlModifier);
        // Text with a tab, such as "5\t6", goes to the table and the editor is gone by now; a
        // single text such as "8 9" stays in the editor and becomes a step only once Enter closes
        // it.
        if (stock.cellEditor())
            closeWithEnter();
        break;
    case Do::Delete:
        markCells(stock, step.first, step.last);
        press(Qt::Key_Delete);
        break;
    case Do::Cut:
        markCells(stock, step.first, step.last);
        press(Qt::Key_X, Qt::ControlModifier);
        break;
    case Do::Zufall:
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        break;
    case Do::Undo:
        press(Qt::Key_Z, Qt::ControlModifier);
        break;
    case Do::Redo:
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    }
}

// The bindings differ between platforms, so the expected menu asks Qt for them. value(0) yields an
// empty sequence where the platform has none, instead of reading past the end of the list.
QKeySequence firstKey(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key).value(0);
}

// The stock table's menu with the history entries' texts and states as given and the
// clipboard entries' states as given, in the order Ausschneiden, Löschen.
QList<SeenEntry> stockMenu(const QString &undo, bool undoEnabled, const QString &redo, bool redoEnabled,
                           bool clearsText = true)
{
    // Kopieren and Einfügen are expected enabled in every situation, whatever is marked; one flag
    // serves Ausschneiden and Löschen, which both need a text to clear. The order counts, as the
    // lists are compared entry by entry.
    return {{undo, firstKey(QKeySequence::Undo), undoEnabled},
            {redo, firstKey(QKeySequence::Redo), redoEnabled},
            {"-", {}, true},
            {"Ausschneiden", firstKey(QKeySequence::Cut), clearsText},
            {"Kopieren", firstKey(QKeySequence::Copy), true},
            {"Einfügen", firstKey(QKeySequence::Paste), true},
            {"Löschen", firstKey(QKeySequence::Delete), clearsText},
            {"-", {}, true},
            {"Sorten benennen …", {}, true},
            {"Schritt für Schritt …", QKeySequence(Qt::Key_F6), true}};
}

} // namespace

// QTest::addColumn and QFETCH pass the sequence as a meta type. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Sequence)

class StockHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row too, so every sequence starts with a new window, the
    // start-up stock and an empty history.
    void init();
    void cleanup();

    void stepsUndoAndRedo_data();
    void stepsUndoAndRedo();
    void zufallWithEditorOpenFollowsTheEdit();
    void undoLeavesSolutionAndCountField();
    void restoredCellsAreAnnounced();

    void keysReach_data();
    void keysReach();
    void otherKeysRedoNothing_data();
    void otherKeysRedoNothing();

    void stockTableMenu_data();
    void stockTableMenu();
    void editorKeepsItsOwnMenu();
    void menuEntriesAct();

private:
    // Valid only between init() and cleanup(), while the form exists.
    TStringGrid &stock() const { return *form->SG_Wimpelsorten; }
    // Row 0 holds the column numbers and row 1 the counts. The model has no row for the numbers:
    // its row 0 is the table's row 1.
    QStringList stockRow() const { return rowTexts(stock(), 1, 10); }

    std::unique_ptr<TForm1> form;
};

void StockHistoryTest::init()
{
    QVERIFY(showNewForm(form));
}

void StockHistoryTest::cleanup()
{
    form.reset();
}

void StockHistoryTest::stepsUndoAndRedo_data()
{
    QTest::addColumn<Sequence>("steps");

    const QString typedSeven = " 7|2|44|11|14|34|16|9|19|22";
    const QString pasted = " 7|5||6|14|34|16|9|19|22";
    const QString deleted = " 7|5||||34|16|9|19|22";
    // The paste "5\t\t6" at cell 1 writes 5, an empty text and 6 over 2, 44 and 11, hence three
    // cells. The empty middle part clears its cell and is not skipped. The space in " 7" must
    // survive, as the table keeps the text as typed.
    QTest::newRow("type, paste, Delete, Zufall, undo 4, redo 2, new edit") << Sequence{
        typing(0, " 7", typedSeven),
        pasting(1, "5\t\t6", pasted),
        deleting(3, 4, deleted),
        zufall(firstRandom),
        undoing(deleted, "Rückgängig gemacht: Zufall (10 Zellen).", 0),
        undoing(pasted, "Rückgängig gemacht: Löschen (2 Zellen).", 3),
        undoing(typedSeven, "Rückgängig gemacht: Einfügen (3 Zellen).", 1),
        undoing(startUp, "Rückgängig gemacht: Eingabe (1 Zelle).", 0),
        redoing(typedSeven, "Wiederholt: Eingabe (1 Zelle).", 0),
        redoing(pasted, "Wiederholt: Einfügen (3 Zellen).", 1),
        typing(5, "8", " 7|5||6|14|8|16|9|19|22"),
        // The new edit dropped the steps undone: nothing to redo.
        redoing(" 7|5||6|14|8|16|9|19|22"),
        undoing(pasted, "Rückgängig gemacht: Eingabe (1 Zelle).", 5),
        undoing(typedSeven, "Rückgängig gemacht: Einfügen (3 Zellen).", 1),
    };
    // Cells 0 and 1 receive the texts they already hold, so the step counts one cell, and undo
    // goes to cell 2, where 44 became 99, not to cell 0, where the paste began.
    QTest::newRow("a paste holds only the cells it changed") << Sequence{
        pasting(0, "1\t2\t99", "1|2|99|11|14|34|16|9|19|22"),
        undoing(startUp, "Rückgängig gemacht: Einfügen (1 Zelle).", 2),
    };
    // A paste of cells into the open editor is the table's paste; of one text, an edit.
    QTest::newRow("pasted into an open editor") << Sequence{
        pastingInEditor(3, "5\t6", "1|2|44|5|6|34|16|9|19|22"),
        pastingInEditor(0, "8 9", "8 9|2|44|5|6|34|16|9|19|22"),
        undoing("1|2|44|5|6|34|16|9|19|22", "Rückgängig gemacht: Eingabe (1 Zelle).", 0),
        undoing(startUp, "Rückgängig gemacht: Einfügen (2 Zellen).", 3),
        redoing("1|2|44|5|6|34|16|9|19|22", "Wiederholt: Einfügen (2 Zellen).", 3),
    };
    // Of the three edits only the first changes a text. The second undo thus finds nothing: row,
    // current cell and status line stay as the first undo left them. The redo then brings back the
    // one step.
    QTest::newRow("an edit that changes nothing is no step") << Sequence{
        typing(0, "7", "7|2|44|11|14|34|16|9|19|22"),
        reopening(3, "7|2|44|11|14|34|16|9|19|22"),
        typing(0, "7", "7|2|44|11|14|34|16|9|19|22"),
        undoing(startUp, "Rückgängig gemacht: Eingabe (1 Zelle).", 0),
        undoing(startUp, "Rückgängig gemacht: Eingabe (1 Zelle).", 0),
        redoing("7|2|44|11|14|34|16|9|19|22", "Wiederholt: Eingabe (1 Zelle).", 0),
    };
    // Both steps clear cells, but the status line must name them apart, and the cut must count its
    // two cells without the one that Delete had emptied before.
    QTest::newRow("Delete on the current cell, and a cut") << Sequence{
        deleting(4, 4, "1|2|44|11||34|16|9|19|22"),
        cutting(1, 2, "1|||11||34|16|9|19|22"),
        undoing("1|2|44|11||34|16|9|19|22", "Rückgängig gemacht: Ausschneiden (2 Zellen).", 1),
        undoing(startUp, "Rückgängig gemacht: Löschen (1 Zelle).", 4),
    };
    // Undo restores cells only: the next press draws the next stock.
    QTest::newRow("the generator is not rewound") << Sequence{
        zufall(firstRandom),
        undoing(startUp, "Rückgängig gemacht: Zufall (10 Zellen).", 0),
        zufall(secondRandom),
        undoing(startUp, "Rückgängig gemacht: Zufall (10 Zellen).", 0),
        redoing(secondRandom, "Wiederholt: Zufall (10 Zellen).", 0),
    };
}

void StockHistoryTest::stepsUndoAndRedo()
{
    QFETCH(Sequence, steps);
    // Guards the expected rows below, which all build on the start-up stock.
    QCOMPARE(stockRow(), cells(startUp));
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const Step &step = steps[index];
        take(*form, step.action);
        // Counts from 1, so that a failure names the step as one counts it in the sequence.
        // QVERIFY2 is used for this message, which QCOMPARE could not carry.
        const QByteArray where = "step " + QByteArray::number(index + 1);
        QVERIFY2(stockRow() == cells(step.row), where + ": " + stockRow().join(u'|').toUtf8());
        // No step may write into the row of column numbers.
        QVERIFY2(rowTexts(stock(), 0, 10) == cells("1|2|3|4|5|6|7|8|9|10"), where);
        if (!step.status.isEmpty())
            QVERIFY2(form->statusLine->text() == step.status, where + ": " + form->statusLine->text().toUtf8());
        if (step.current >= 0)
            QVERIFY2(stock().col() == step.current, where + ": current cell " + QByteArray::number(stock().col()));
    }
}

// A screen reader may press "Zufall" while the editor is open: the edit comes first, as a
// step of its own.
void StockHistoryTest::zufallWithEditorOpenFollowsTheEdit()
{
    QVERIFY(focused(stock()));
    typeText("7");
    QVERIFY(stock().cellEditor());
    // click() fires the button without moving the focus, so the editor is still open when the draw
    // begins. A mouse click could close it first and miss the case.
    form->Button2->click();
    QVERIFY(!stock().cellEditor());
    QCOMPARE(stockRow(), cells(firstRandom));
    // Two undos separate the two steps: the first takes back the draw and shows the typed 7, the
    // second takes back the 7. Had the draw swallowed the edit, the first would already give the
    // start-up stock.
    form->actions->undo->trigger();
    QCOMPARE(stockRow(), cells("7|2|44|11|14|34|16|9|19|22"));
    form->actions->undo->trigger();
    QCOMPARE(stockRow(), cells(startUp));
}

void StockHistoryTest::undoLeavesSolutionAndCountField()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // Kept as it is after the calculation, to compare with after the undo.
    const QStringList solution = rowTexts(*form->SG_Loesung, 1, 172);
    QCOMPARE(form->SG_Loesung->colCount(), 172);
    take(*form, Action{Do::Type, 0, 0, "5"});
    // Changed after the edit and before the undo, so an undo that restored the whole window's
    // state would show here.
    form->SpE_Anzahl->setText("3");
    form->actions->undo->trigger();
    QCOMPARE(stockRow(), cells(startUp));
    QCOMPARE(rowTexts(*form->SG_Loesung, 1, 172), solution);
    QCOMPARE(form->SG_Loesung->colCount(), 172);
    QCOMPARE(form->SpE_Anzahl->text(), "3");
}

// Screen readers hear of every cell change that the model reports; undo is one.
void StockHistoryTest::restoredCellsAreAnnounced()
{
    take(*form, Action{Do::Type, 6, 6, "8"});
    // Lets whatever the edit still has pending finish before the spy listens, so that the one
    // signal counted belongs to the undo.
    settle();
    QSignalSpy changed(stock().model(), &QAbstractItemModel::dataChanged);
    form->actions->undo->trigger();
    QTRY_COMPARE(changed.count(), 1);
    // The signal may report a wider range than the one cell, as long as column 6 lies in it.
    QVERIFY(changed.at(0).at(0).toModelIndex().column() <= 6);
    QVERIFY(changed.at(0).at(1).toModelIndex().column() >= 6);
    QCOMPARE(stock().model()->index(0, 6).data().toString(), "16");
}

void StockHistoryTest::keysReach_data()
{
    QTest::addColumn<QString>("focus"); // "editor": the stock table's open cell editor
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("redoes");
    QTest::addColumn<bool>("reaches");

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    for (const char *focus : {"SG_Wimpelsorten", "Button1", "SG_Loesung", "Button2", "SpE_Anzahl", "editor"}) {
        // Wrapped in QByteArray to compare the characters; two plain char pointers would be
        // compared by address.
        const bool reaches = QByteArray(focus) != "SpE_Anzahl" && QByteArray(focus) != "editor";
        QTest::addRow("%s: Ctrl+Z", focus) << focus << ctrl << int(Qt::Key_Z) << false << reaches;
        QTest::addRow("%s: Ctrl+Shift+Z", focus) << focus << ctrlShift << int(Qt::Key_Z) << true << reaches;
        QTest::addRow("%s: Ctrl+Y", focus) << focus << ctrl << int(Qt::Key_Y) << true << reaches;
    }
}

// The keys undo and redo the stock table's steps wherever the focus is, except in the two
// text fields, where they undo and redo the field's own typing.
void StockHistoryTest::keysReach()
{
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(bool, redoes);
    QFETCH(bool, reaches);

    take(*form, Action{Do::Type, 0, 0, "7"});
    // A redo needs a step undone before it. The first cell then reads "1" and a redo that reaches
    // the table makes it "7"; for Ctrl+Z it is the other way round.
    if (redoes)
        form->actions->undo->trigger();
    const QString stockBefore = stock().cellText(0, 1);

    QLineEdit *field = nullptr;
    QString typedText;
    QString untypedText;
    if (focus == "editor") {
        // The editor opens on cell 1, so that cell 0 stays free to show whether the table's own
        // history moved.
        markCells(stock(), 1, 1);
        typeText("8");
        field = stock().cellEditor();
        QVERIFY(field);
        typedText = "8";
        untypedText = "2";
    } else {
        QVERIFY(focused(*form->findChild<QWidget *>(focus)));
        if (focus == "SpE_Anzahl") {
            field = form->SpE_Anzahl;
            // The typed 5 replaces the whole "10", so the field's undo has to bring back "10".
            field->selectAll();
            typeText("5");
            typedText = "5";
            untypedText = "10";
        }
    }
    // Gives the field something of its own to redo: "5" goes back to "10" here, and the redo key
    // below must return it to "5".
    if (field && redoes)
        press(Qt::Key_Z, Qt::ControlModifier);

    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (reaches) {
        QCOMPARE(stock().cellText(0, 1), redoes ? "7" : "1");
        // The checks below need `field`, which is null unless the focus is in one of the two text
        // fields. `reaches` must stay false for exactly those two.
        return;
    }
    QCOMPARE(stock().cellText(0, 1), stockBefore);
    QCOMPARE(field->text(), redoes ? typedText : untypedText);
    if (focus == "editor") {
        // The key must neither close the editor nor replace it, and the table's cell must show the
        // editor's text while it is open.
        QCOMPARE(stock().cellEditor(), field);
        QCOMPARE(stock().cellText(1, 1), field->text());
    }
}

void StockHistoryTest::otherKeysRedoNothing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("modifiers");
    for (const char *focus : {"SG_Wimpelsorten", "SG_Loesung"}) {
        QTest::addRow("%s: Z", focus) << focus << int(Qt::NoModifier);
        QTest::addRow("%s: Shift+Z", focus) << focus << int(Qt::ShiftModifier);
        QTest::addRow("%s: Ctrl+Z", focus) << focus << int(Qt::ControlModifier);
    }
}

// Z with no modifier, with Shift alone or with Ctrl alone is no redo: after an undo the cell
// keeps its restored count (or what the key typed into it), and nothing is done again.
void StockHistoryTest::otherKeysRedoNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    take(*form, Action{Do::Type, 0, 0, "7"});
    form->actions->undo->trigger();
    QCOMPARE(stock().cellText(0, 1), "1");
    // An undo or redo that did something would write a new message here, so an unchanged line
    // shows that nothing ran, even with Ctrl+Z on the now empty history.
    const QString said = form->statusLine->text();
    QVERIFY(focused(*form->findChild<QWidget *>(focus)));

    const bool shifted = modifiers & Qt::ShiftModifier;
    // The text is what a keyboard would deliver with the key: "Z" with Shift, "z" without, none
    // with Ctrl. In the stock table a letter opens the editor on the first cell, which is why the
    // check below rules out "7" and does not ask for "1".
    press(Qt::Key_Z, Qt::KeyboardModifiers(modifiers),
          modifiers & Qt::ControlModifier ? QString()
              : shifted                   ? QStringLiteral("Z")
                                          : QStringLiteral("z"));
    QVERIFY2(stock().cellText(0, 1) != "7", qPrintable(stock().cellText(0, 1)));
    QCOMPARE(form->statusLine->text(), said);
}

void StockHistoryTest::stockTableMenu_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QList<SeenEntry>>("entries");

    // With nothing to undo or redo the entry loses the step's name and is disabled; it does not
    // leave the menu.
    QTest::newRow("empty history") << "empty history" << stockMenu("Rückgängig", false, "Wiederholen", false);
    QTest::newRow("after an edit") << "after an edit" << stockMenu("Rückgängig: Eingabe", true, "Wiederholen", false);
    QTest::newRow("after an undo") << "after an undo" << stockMenu("Rückgängig", false, "Wiederholen: Eingabe", true);
    QTest::newRow("marked empty cells") << "marked empty cells"
                                        << stockMenu("Rückgängig: Zufall", true, "Wiederholen", false, false);
    QTest::newRow("marked range with a text")
        << "marked range with a text" << stockMenu("Rückgängig: Zufall", true, "Wiederholen", false);
}

void StockHistoryTest::stockTableMenu()
{
    QFETCH(QString, situation);
    QFETCH(QList<SeenEntry>, entries);

    if (situation == "after an edit" || situation == "after an undo")
        take(*form, Action{Do::Type, 0, 0, "7"});
    if (situation == "after an undo")
        take(*form, Action{Do::Undo, 0, 0, {}});
    if (situation.startsWith("marked")) {
        // With a count of 3, "Zufall" fills cells 0 to 2 and empties the others. Cells 4 to 6 are
        // then all empty, while 2 to 6 include one text, which is enough to enable Ausschneiden
        // and Löschen.
        form->SpE_Anzahl->setText("3");
        take(*form, Action{Do::Zufall, 0, 0, {}});
        markCells(stock(), situation == "marked empty cells" ? 4 : 2, 6);
    }
    QVERIFY(focused(stock()));
    const int current = stock().col();
    QCOMPARE(seenMenu(stock().viewport(), cellCentre(stock(), current)), entries);
    // The menu key opens the same menu.
    QCOMPARE(seenMenu(&stock(), QPoint(5, 5), {}, QContextMenuEvent::Keyboard), entries);
}

void StockHistoryTest::editorKeepsItsOwnMenu()
{
    QVERIFY(focused(stock()));
    typeText("7");
    QLineEdit *editor = stock().cellEditor();
    QVERIFY(editor);
    const auto texts = [](const QMenu &menu) {
        QStringList entries;
        for (const QAction *action : menu.actions())
            entries << (action->isSeparator() ? "-" : action->text());
        return entries;
    };
    // The caller owns the menu that createStandardContextMenu() returns. It serves as the pattern
    // for the one that the event opens.
    const std::unique_ptr<QMenu> standard(editor->createStandardContextMenu());

    // The line edit's menu does not wait in an event loop of its own.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &event);
    QMenu *shown = nullptr;
    QTRY_VERIFY((shown = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(texts(*shown), texts(*standard));
    // Compares the action itself, since the line edit's menu has an undo entry of its own.
    QVERIFY(!shown->actions().contains(form->actions->undo));
    shown->close();
    QCOMPARE(stock().cellEditor(), editor);
    QCOMPARE(stock().cellText(0, 1), "7");
}

void StockHistoryTest::menuEntriesAct()
{
    // Opens the menu on the current cell and picks the entry with this text, so each choice also
    // checks the label, with the step's name in it.
    const auto choose = [this](const QString &entry) {
        seenMenu(stock().viewport(), cellCentre(stock(), stock().col()), entry);
    };
    QClipboard *clipboard = QGuiApplication::clipboard();

    markCells(stock(), 1, 2);
    choose("Ausschneiden");
    QCOMPARE(clipboard->text(), "2\t44");
    QCOMPARE(stockRow(), cells("1|||11|14|34|16|9|19|22"));
    choose("Rückgängig: Ausschneiden");
    QCOMPARE(stockRow(), cells(startUp));
    choose("Wiederholen: Ausschneiden");
    QCOMPARE(stockRow(), cells("1|||11|14|34|16|9|19|22"));

    markCells(stock(), 5, 6);
    choose("Kopieren");
    QCOMPARE(clipboard->text(), "34\t16");
    markCells(stock(), 0, 0);
    choose("Einfügen");
    // The copied 34 and 16 land on cells 0 and 1; cell 2 is still empty from the cut that was
    // redone.
    QCOMPARE(stockRow(), cells("34|16||11|14|34|16|9|19|22"));
    markCells(stock(), 9, 9);
    choose("Löschen");
    QCOMPARE(stockRow(), cells("34|16||11|14|34|16|9|19|"));
    // The action's own text keeps the "&" of its access key, which the menu entries compared above
    // are written without.
    QCOMPARE(form->actions->undo->text(), "&Rückgängig: Löschen");
}

QTEST_MAIN(StockHistoryTest)
#include "stock_history_test.moc"
