// The edits that a string grid reports, each a whole: a committed edit, a paste, a cut or a
// clearing, with only the cells that it changed.
#include "testing/grid_harness.h"
#include "widgets/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace wimpel;

namespace {
// One key press of a test row. The modifiers and text have defaults, so a row can write just
// {Qt::Key_Tab}; a key that types needs its text too, as in {Qt::Key_2, Qt::NoModifier, "2"}.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
};

// One emission of the grid's edited signal, kept as a value so that whole lists of them can be
// compared.
struct Reported {
    TStringGrid::Edit edit;
    CellChanges cells;
    bool operator==(const Reported &) const = default;
};

// Writes the edit as its number, then column, row, old text and new text of each cell: typedSeven
// ends in 0 1 "12" "7".
QDebug operator<<(QDebug debug, const Reported &reported)
{
    debug << int(reported.edit);
    for (const CellChange &cell : reported.cells)
        debug << cell.col << cell.row << cell.before << cell.after;
    return debug;
}

// Everything that the grid reports while it listens.
struct Listener : QObject {
    explicit Listener(TStringGrid &grid)
    {
        // With the listener as context object, the connection ends when the listener is destroyed,
        // so the captured pointer can't outlive it.
        connect(&grid, &TStringGrid::edited, this, [this](TStringGrid::Edit edit, const CellChanges &cells) {
            heard.append({edit, cells});
        });
    }
    QList<Reported> heard;
};

} // namespace

class GridEditsTest : public QObject {
    Q_OBJECT

private slots:
    void reportsWholeEdits_data();
    void reportsWholeEdits();
    void readOnlyGridReportsNothing();
    void changesOfKeepsFirstAndLastText();
};

void GridEditsTest::reportsWholeEdits_data()
{
    using Edit = TStringGrid::Edit;
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<KeyPress>>("keys");
    QTest::addColumn<QList<Reported>>("reported");

    const KeyPress seven{Qt::Key_7, Qt::NoModifier, "7"};
    const KeyPress enter{Qt::Key_Return};
    const KeyPress markNext{Qt::Key_Right, Qt::ShiftModifier};
    // Column 0, row 1. The typed text replaces the old "12"; appending would give "127".
    const Reported typedSeven{Edit::Typing, {{0, 1, "12", "7"}}};
    QTest::newRow("typed, Enter") << "" << QList<KeyPress>{seven, enter} << QList<Reported>{typedSeven};
    QTest::newRow("typed, Tab") << "" << QList<KeyPress>{seven, {Qt::Key_Tab}} << QList<Reported>{typedSeven};
    QTest::newRow("typed, Ctrl+Tab") << "" << QList<KeyPress>{seven, {Qt::Key_Tab, Qt::ControlModifier}}
                                     << QList<Reported>{typedSeven};
    // Every keystroke has reached the cell, so Escape keeps it.
    QTest::newRow("typed, Escape") << "" << QList<KeyPress>{seven, {Qt::Key_Escape}} << QList<Reported>{typedSeven};
    // The second 7 goes on in the open editor, so the one report spans both presses, from "12" to
    // "77".
    QTest::newRow("typed twice, one edit")
        << "" << QList<KeyPress>{seven, seven, enter} << QList<Reported>{{Edit::Typing, {{0, 1, "12", "77"}}}};
    // F2 opens the editor on the old text: Backspace leaves "1", the 2 makes it "12" again, and
    // equal texts before and after are no edit.
    QTest::newRow("typed back to the old text")
        << "" << QList<KeyPress>{{Qt::Key_F2}, {Qt::Key_Backspace}, {Qt::Key_2, Qt::NoModifier, "2"}, enter}
        << QList<Reported>{};
    QTest::newRow("Backspace opens the editor")
        << "" << QList<KeyPress>{{Qt::Key_Backspace}, enter} << QList<Reported>{{Edit::Typing, {{0, 1, "12", ""}}}};
    // The three fields fall on columns 0 to 2 of row 1. Column 1 already holds "12", so it is
    // missing from the report.
    QTest::newRow("paste: the cells it changed")
        << "1\t12\t3" << QList<KeyPress>{{Qt::Key_V, Qt::ControlModifier}}
        << QList<Reported>{{Edit::Paste, {{0, 1, "12", "1"}, {2, 1, "12", "3"}}}};
    QTest::newRow("Delete: the marked cells") << "" << QList<KeyPress>{markNext, {Qt::Key_Delete}}
                                              << QList<Reported>{{Edit::Delete, {{0, 1, "12", ""}, {1, 1, "12", ""}}}};
    // The second Delete finds the cell already empty, changes nothing and so reports nothing.
    QTest::newRow("Delete twice, one clearing") << "" << QList<KeyPress>{{Qt::Key_Delete}, {Qt::Key_Delete}}
                                                << QList<Reported>{{Edit::Delete, {{0, 1, "12", ""}}}};
    QTest::newRow("Ctrl+X") << "" << QList<KeyPress>{markNext, {Qt::Key_X, Qt::ControlModifier}}
                            << QList<Reported>{{Edit::Cut, {{0, 1, "12", ""}, {1, 1, "12", ""}}}};
}

void GridEditsTest::reportsWholeEdits()
{
    QFETCH(QString, clipboard);
    QFETCH(QList<KeyPress>, keys);
    QFETCH(QList<Reported>, reported);

    const auto harness = stockTable();
    QVERIFY(showFocused(*harness));
    // Set for every row, even to an empty text, because the clipboard outlives a row and Ctrl+X
    // may have filled it.
    QGuiApplication::clipboard()->setText(clipboard);
    // Listens only from here on, so that nothing from building and showing the table counts.
    const Listener listener(*harness->grid);
    for (const KeyPress &key : keys)
        press(key.key, key.modifiers, key.text);
    settle();
    QCOMPARE(listener.heard, reported);
    // Whichever key ended the typing, no editor may stay open.
    QVERIFY(!harness->grid->cellEditor());
}

void GridEditsTest::readOnlyGridReportsNothing()
{
    const auto harness = solutionTable();
    QVERIFY(showFocused(*harness));
    QGuiApplication::clipboard()->setText("5\t5");
    const Listener listener(*harness->grid);
    for (const QKeySequence::StandardKey key : {QKeySequence::Paste, QKeySequence::Delete, QKeySequence::Cut}) {
        // The platform's first binding for the key, and the first chord of that binding.
        const QKeyCombination chord = QKeySequence::keyBindings(key).value(0)[0];
        press(chord.key(), chord.keyboardModifiers());
    }
    // The same three edits called directly, past the key handling: the grid has to refuse these as
    // well.
    harness->grid->pasteClipboard();
    harness->grid->clearMarkedCells();
    harness->grid->cutSelection();
    // The text is checked besides the reports, since a change made without a report would leave
    // the list empty too.
    QCOMPARE(harness->grid->cell(0, 1), "1");
    QCOMPARE(listener.heard, QList<Reported>{});
}

void GridEditsTest::changesOfKeepsFirstAndLastText()
{
    const auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    const CellChanges changes = grid.changesOf([&] {
        grid.setCellText(3, 1, "a");
        grid.setCellText(3, 1, "b");
        grid.setCellText(1, 1, "x");
        grid.setCellText(1, 1, "12"); // written back: no change
        grid.setCellText(12, 0, "13");
        grid.setCellText(0, 1, "");
    });
    // Changes come by row, then column, not in the order of writing: (12, 0) leads although it was
    // written after (3, 1). The two writes to (3, 1) merge into "12" to "b", without the "a"
    // between.
    QCOMPARE(changes, (CellChanges{{12, 0, "", "13"}, {0, 1, "12", ""}, {3, 1, "12", "b"}}));
}

QTEST_MAIN(GridEditsTest)
#include "grid_edits_test.moc"
