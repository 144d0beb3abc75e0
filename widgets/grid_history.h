// The undo history of a string grid's cells, made of whole steps, each of which holds only
// the cells that it changed, with their texts before and after.
#pragma once

#include "widgets/cell_change.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

namespace wimpel {

class TStringGrid;

class GridHistory : public QObject {
    Q_OBJECT

public:
    // The history keeps at most `steps` steps holding at most `textBytes` bytes of cell
    // texts (before and after, two bytes a character); the oldest steps go first. The
    // newest step stays whatever its size, so that the last change can always be taken back.
    struct Limits {
        int steps = 1000;
        qsizetype textBytes = qsizetype(64) << 20;
    };

    GridHistory(TStringGrid &grid, Limits limits, QObject *parent = nullptr);

    // A step named name of the changes that the grid already shows; no changes, no step.
    // A new step drops the steps that were undone.
    void add(const QString &name, const CellChanges &changes);
    // Runs writes into the grid and keeps what they changed as one step.
    void record(const QString &name, const std::function<void()> &writes);

    // Each first closes an open cell editor, whose edit becomes a step of its own, then
    // restores the texts of one step and makes the first cell it changed in row 1 the
    // current cell. Without a step to take back or do again they do nothing.
    void undo();
    void redo();

    // The steps, for what the window shows of them: whether there is one to undo or redo,
    // and its name.
    const QUndoStack &steps() const;
    // The bytes of cell texts that the steps hold.
    qsizetype textBytes() const;

signals:
    // After undo and redo: the step's name and the number of cells it restored.
    void undone(const QString &name, int cells);
    void redone(const QString &name, int cells);

private:
    // Drops the oldest steps while the steps hold more texts than the limit allows.
    void dropOldestBeyondLimit();

    TStringGrid &grid;
    Limits limits;
    QUndoStack stack;
};

} // namespace wimpel
