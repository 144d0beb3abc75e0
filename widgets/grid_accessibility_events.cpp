// The accessibility events of a string grid, its children numbered as in grid_children.h.
#include "widgets/grid_accessibility_events.h"

#include "widgets/grid_children.h"
#include "widgets/string_grid_model.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QScrollBar>

namespace wimpel {

GridAccessibilityEvents::GridAccessibilityEvents(QAbstractItemView *grid, StringGridModel *cells)
    : QObject(grid), grid(grid), cells(cells)
{
    grid->installEventFilter(this);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (this->grid->hasFocus())
            announceCurrentCell();
    });
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GridAccessibilityEvents::announceSelection);
    connect(cells, &StringGridModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                announceChange(1, topLeft.column(), bottomRight.column());
            });
    connect(cells, &StringGridModel::headerDataChanged, this,
            [this](Qt::Orientation, int first, int last) { announceChange(0, first, last); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridAccessibilityEvents::announceShownTexts);
    // The accessible table itself tells of removed children, which the bridge would tell only
    // to clients that listen for state changes.
    connect(cells, &StringGridModel::columnsInserted, this, &GridAccessibilityEvents::announceNewChildren);
}

// Qt announces the table itself as focused right after this event. The current cell follows
// on the next turn of the event loop, so that a screen reader ends on the cell, as it does in
// GTK's tables, whether the table was entered or an editor in it closed.
bool GridAccessibilityEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        announceShownTexts();
    if (watched == grid && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (this->grid->hasFocus())
                    announceCurrentCell();
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void GridAccessibilityEvents::announceCurrentCell()
{
    const int column = grid->currentIndex().column();
    announceTexts(0, column, column);
    announceTexts(1, column, column);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild(gridChildIndex(column, 1, cells->columnCount()));
    QAccessible::updateAccessibility(&focus);
}

void GridAccessibilityEvents::announceSelection(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (!QAccessible::isActive())
        return;
    for (const auto &[indexes, type] : {std::pair{selected.indexes(), QAccessible::SelectionAdd},
                                        std::pair{deselected.indexes(), QAccessible::SelectionRemove}}) {
        for (const QModelIndex &index : indexes) {
            QAccessibleEvent event(grid, type);
            event.setChild(gridChildIndex(index.column(), 1, cells->columnCount()));
            QAccessible::updateAccessibility(&event);
        }
    }
}

// One event for all the children of a change: Orca ignores what is not about the focus while
// it has more than 100 events queued, a notice of the window among them, and a solve adds
// hundreds of children.
void GridAccessibilityEvents::announceShownTexts()
{
    const int last = cells->columnCount() - 1;
    for (int row : {0, 1})
        announceTexts(row, 0, last);
}

bool GridAccessibilityEvents::isShown(int column) const
{
    if (column == grid->currentIndex().column())
        return true;
    return grid->isVisible() && grid->visualRect(cells->index(0, column)).intersects(grid->viewport()->rect());
}

void GridAccessibilityEvents::announceNewChildren()
{
    if (!QAccessible::isActive())
        return;
    const int columns = cells->columnCount();
    QAccessibleEvent event(grid, QAccessible::ObjectCreated);
    event.setChild(gridChildIndex(columns - 1, 1, columns));
    QAccessible::updateAccessibility(&event);
}

void GridAccessibilityEvents::announceChange(int row, int first, int last)
{
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent change(grid, QAccessibleTableModelChangeEvent::DataChanged);
        change.setFirstRow(0);
        change.setLastRow(0);
        change.setFirstColumn(first);
        change.setLastColumn(last);
        QAccessible::updateAccessibility(&change);
    }
    announceTexts(row, first, last);
}

void GridAccessibilityEvents::announceTexts(int row, int first, int last)
{
    QStringList &known = shown[row];
    if (known.size() <= last)
        known.resize(last + 1);
    QAccessibleInterface *table = QAccessible::isActive() ? QAccessible::queryAccessibleInterface(grid) : nullptr;
    const int current = grid->currentIndex().column();
    for (int column = first; column <= last; ++column) {
        const QString now = cells->text(column, row);
        if (now == known[column] || !isShown(column))
            continue;
        QAccessibleInterface *cell = table ? table->child(gridChildIndex(column, row, cells->columnCount())) : nullptr;
        if (cell) {
            // A reader speaks a text change of the focus; of the other cells it would only
            // lengthen the burst.
            if (row == 1 && column == current) {
                QAccessibleTextUpdateEvent update(cell, 0, known[column], now);
                QAccessible::updateAccessibility(&update);
            }
            // A cell's name is its text; clients keep a name until they hear it changed, and
            // would read the old one when the cell gets the focus.
            QAccessibleEvent rename(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&rename);
        }
        known[column] = now;
    }
}

} // namespace wimpel
