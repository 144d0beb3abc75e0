// The stock table's history bound to the window's actions, its menu and the status line.
#include "actions/stock_history.h"

#include "actions/window_actions.h"
#include "widgets/cell_clipboard.h"
#include "widgets/grid_history.h"
#include "widgets/status_line.h"
#include "widgets/string_grid.h"

#include <QAction>

namespace wimpel {

namespace {

// Carries the stock table's edits into an undo history and the history's state back to the user.
// Each reported edit gets a name here and becomes a step; the undo stack's signals then enable and
// label the two entries, and a finished undo or redo is told in the status line. The clipboard
// entries call the table directly, and their state is worked out as the menu opens.
QString stepName(TStringGrid::Edit edit)
{
    switch (edit) {
    case TStringGrid::Edit::Typing:
        return QStringLiteral("Eingabe");
    case TStringGrid::Edit::Paste:
        return QStringLiteral("Einfügen");
    case TStringGrid::Edit::Cut:
        return QStringLiteral("Ausschneiden");
    case TStringGrid::Edit::Delete:
        return QStringLiteral("Löschen");
    }
    return {};
}

// "Rückgängig gemacht: Einfügen (3 Zellen)."
QString historyText(const QString &done, const QString &name, int cells)
{
    // Only 1 takes the singular: 0 gives "0 Zellen", 3 gives "3 Zellen".
    const QString counted = cells == 1 ? QStringLiteral("1 Zelle") : QStringLiteral("%1 Zellen").arg(cells);
    return QStringLiteral("%1: %2 (%3).").arg(done, name, counted);
}

// The entry's text names the step it would take back or do again.
void followStep(QAction *entry, const QString &label, const QString &name)
{
    // The label "&Rückgängig" with the name "Einfügen" gives "&Rückgängig: Einfügen"; an empty
    // name, when no step is left, brings the bare label back.
    entry->setText(name.isEmpty() ? label : label + QStringLiteral(": ") + name);
}

} // namespace

StockHistory::StockHistory(WindowActions &actions, TStringGrid &stockTable, StatusLine &statusLine, QObject *parent)
    : QObject(parent), history(new GridHistory(stockTable, {}, this))
{
    connect(&stockTable, &TStringGrid::edited, history,
            [this](TStringGrid::Edit edit, const CellChanges &cells) { history->add(stepName(edit), cells); });

    const QUndoStack &steps = history->steps();
    // Both labels are taken before any step changes the entries' texts, and the slots keep these
    // copies. Building on the entry's present text instead would add name after name.
    const QString undoLabel = actions.undo->text();
    const QString redoLabel = actions.redo->text();
    // The stack signals only changes, so the entries must start in the state of an empty history.
    actions.undo->setEnabled(false);
    actions.redo->setEnabled(false);
    connect(&steps, &QUndoStack::canUndoChanged, actions.undo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, actions.redo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::undoTextChanged, actions.undo,
            [entry = actions.undo, undoLabel](const QString &name) { followStep(entry, undoLabel, name); });
    connect(&steps, &QUndoStack::redoTextChanged, actions.redo,
            [entry = actions.redo, redoLabel](const QString &name) { followStep(entry, redoLabel, name); });
    connect(actions.undo, &QAction::triggered, history, &GridHistory::undo);
    connect(actions.redo, &QAction::triggered, history, &GridHistory::redo);
    connect(history, &GridHistory::undone, &statusLine, [&statusLine](const QString &name, int cells) {
        statusLine.say(historyText(QStringLiteral("Rückgängig gemacht"), name, cells));
    });
    connect(history, &GridHistory::redone, &statusLine, [&statusLine](const QString &name, int cells) {
        statusLine.say(historyText(QStringLiteral("Wiederholt"), name, cells));
    });

    connect(actions.cut, &QAction::triggered, &stockTable, &TStringGrid::cutSelection);
    connect(actions.copy, &QAction::triggered, &stockTable, &TStringGrid::copySelection);
    connect(actions.paste, &QAction::triggered, &stockTable, &TStringGrid::pasteClipboard);
    connect(actions.clear, &QAction::triggered, &stockTable, &TStringGrid::clearMarkedCells);
    // No signal keeps these three entries up to date, so they are set before each showing. Their
    // keys don't depend on this, since the table handles those itself; copy is left as it is.
    actions.attachMenu(&stockTable, actions.stockEntries(), [&actions, &stockTable] {
        const bool holdsText = stockTable.markedCellsHoldText();
        actions.cut->setEnabled(holdsText);
        actions.clear->setEnabled(holdsText);
        actions.paste->setEnabled(clipboardMayHoldText());
    });
}

void StockHistory::recordRandomStock(const std::function<void()> &command)
{
    // This name takes the place that stepName fills for edits, so the undo entry can read
    // "&Rückgängig: Zufall".
    history->record(QStringLiteral("Zufall"), command);
}

} // namespace wimpel
