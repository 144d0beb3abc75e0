// The stock table's undo history and the entries that reach it: undo and redo, the
// clipboard commands, the table's menu, and the status line's word on each undo and redo.
#pragma once

#include <QObject>

#include <functional>

namespace wimpel {

class GridHistory;
class StatusLine;
class TStringGrid;
class WindowActions;

// One step per edit that the stock table reports and per press of "Zufall"; the history
// holds cell texts only, so the count field, the solution table and the generator stay as
// they are on undo.
class StockHistory : public QObject {
    Q_OBJECT

public:
    StockHistory(WindowActions &actions, TStringGrid &stockTable, StatusLine &statusLine, QObject *parent);

    // Runs the random stock command as one step, as a press of "Zufall" does.
    void recordRandomStock(const std::function<void()> &command);

private:
    GridHistory *history;
};

} // namespace wimpel
