// The undo history of a string grid's cells on a QUndoStack.
#include "widgets/grid_history.h"

#include "widgets/string_grid.h"

#include <QUndoCommand>

#include <memory>
#include <utility>
#include <vector>

namespace wimpel {

namespace {

struct Step {
    QString name;
    CellChanges changes;
    qsizetype textBytes = 0;
    int firstCol = -1; // the first column changed in row 1, or -1

    Step(QString stepName, CellChanges stepChanges) : name(std::move(stepName)), changes(std::move(stepChanges))
    {
        for (const CellChange &change : changes) {
            textBytes += (change.before.size() + change.after.size()) * qsizetype(sizeof(QChar));
            if (change.row == 1 && (firstCol < 0 || change.col < firstCol))
                firstCol = change.col;
        }
    }
};

// A step on the stack. It is pushed once the grid already shows it, so the first redo,
// which QUndoStack::push makes, has nothing to do. A rebuilt stack shares its steps.
class StepCommand : public QUndoCommand {
public:
    StepCommand(TStringGrid &grid, std::shared_ptr<const Step> step)
        : QUndoCommand(step->name), grid(grid), step(std::move(step))
    {
    }

    void undo() override { show(&CellChange::before); }
    void redo() override
    {
        if (!std::exchange(pushed, false))
            show(&CellChange::after);
    }

    const std::shared_ptr<const Step> &shared() const { return step; }

private:
    void show(QString CellChange::*side)
    {
        for (const CellChange &change : step->changes)
            grid.setCellText(change.col, change.row, change.*side);
        if (step->firstCol >= 0)
            grid.setCol(step->firstCol);
    }

    TStringGrid &grid;
    std::shared_ptr<const Step> step;
    bool pushed = true;
};

const Step &stepAt(const QUndoStack &stack, int index)
{
    return *static_cast<const StepCommand *>(stack.command(index))->shared();
}

} // namespace

GridHistory::GridHistory(TStringGrid &grid, Limits limits, QObject *parent)
    : QObject(parent), grid(grid), limits(limits)
{
    stack.setUndoLimit(limits.steps);
}

void GridHistory::add(const QString &name, const CellChanges &changes)
{
    if (changes.isEmpty())
        return;
    stack.push(new StepCommand(grid, std::make_shared<const Step>(name, changes)));
    dropOldestBeyondLimit();
}

void GridHistory::record(const QString &name, const std::function<void()> &writes)
{
    grid.closeCellEditor();
    add(name, grid.changesOf(writes));
}

void GridHistory::undo()
{
    grid.closeCellEditor();
    if (!stack.canUndo())
        return;
    const Step &step = stepAt(stack, stack.index() - 1);
    stack.undo();
    emit undone(step.name, int(step.changes.size()));
}

void GridHistory::redo()
{
    grid.closeCellEditor();
    if (!stack.canRedo())
        return;
    const Step &step = stepAt(stack, stack.index());
    stack.redo();
    emit redone(step.name, int(step.changes.size()));
}

const QUndoStack &GridHistory::steps() const
{
    return stack;
}

qsizetype GridHistory::textBytes() const
{
    qsizetype bytes = 0;
    for (int index = 0; index < stack.count(); ++index)
        bytes += stepAt(stack, index).textBytes;
    return bytes;
}

// QUndoStack drops its oldest commands only by its count limit. Called right after a push,
// when no step is undone, so the stack is rebuilt from the steps kept, all of them done.
void GridHistory::dropOldestBeyondLimit()
{
    const int count = stack.count();
    int first = count - 1;
    qsizetype kept = stepAt(stack, first).textBytes;
    while (first > 0 && kept + stepAt(stack, first - 1).textBytes <= limits.textBytes)
        kept += stepAt(stack, --first).textBytes;
    if (first == 0)
        return;
    std::vector<std::shared_ptr<const Step>> keptSteps;
    for (int index = first; index < count; ++index)
        keptSteps.push_back(static_cast<const StepCommand *>(stack.command(index))->shared());
    stack.clear();
    for (std::shared_ptr<const Step> &step : keptSteps)
        stack.push(new StepCommand(grid, std::move(step)));
}

} // namespace wimpel
