// The accessibility events of a string grid, its children numbered as in grid_children.h.
#include "widgets/grid_accessibility_events.h"

#include "widgets/grid_children.h"
#include "widgets/string_grid_model.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>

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
                announceTexts(1, topLeft.column(), bottomRight.column());
            });
    connect(cells, &StringGridModel::headerDataChanged, this,
            [this](Qt::Orientation, int first, int last) { announceTexts(0, first, last); });
    connect(cells, &StringGridModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        announceColumns(QAccessible::ObjectCreated, first, last);
    });
    connect(cells, &StringGridModel::columnsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        announceColumns(QAccessible::ObjectDestroyed, first, last);
    });
}

// Qt announces the table itself as focused right after this event. The current cell follows
// on the next turn of the event loop, so that a screen reader ends on the cell, as it does in
// GTK's tables, whether the table was entered or an editor in it closed.
bool GridAccessibilityEvents::eventFilter(QObject *watched, QEvent *event)
{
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
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild(gridChildIndex(grid->currentIndex().column(), 1, cells->columnCount()));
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

void GridAccessibilityEvents::announceColumns(QAccessible::Event type, int first, int last)
{
    if (!QAccessible::isActive())
        return;
    const int columns = cells->columnCount();
    for (int row : {0, 1}) {
        for (int column = first; column <= last; ++column) {
            QAccessibleEvent event(grid, type);
            event.setChild(gridChildIndex(column, row, columns));
            QAccessible::updateAccessibility(&event);
        }
    }
}

void GridAccessibilityEvents::announceTexts(int row, int first, int last)
{
    QStringList &known = shown[row];
    if (known.size() <= last)
        known.resize(last + 1);
    const bool active = QAccessible::isActive();
    if (active) {
        QAccessibleTableModelChangeEvent change(grid, QAccessibleTableModelChangeEvent::DataChanged);
        change.setFirstRow(0);
        change.setLastRow(0);
        change.setFirstColumn(first);
        change.setLastColumn(last);
        QAccessible::updateAccessibility(&change);
    }
    QAccessibleInterface *table = active ? QAccessible::queryAccessibleInterface(grid) : nullptr;
    for (int column = first; column <= last; ++column) {
        const QString now = cells->text(column, row);
        if (now == known[column])
            continue;
        if (table) {
            if (QAccessibleInterface *cell = table->child(gridChildIndex(column, row, cells->columnCount()))) {
                QAccessibleTextUpdateEvent update(cell, 0, known[column], now);
                QAccessible::updateAccessibility(&update);
                // A cell's name is its text; clients keep a name until they hear it changed,
                // and would read the old one when the cell gets the focus.
                QAccessibleEvent rename(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&rename);
            }
        }
        known[column] = now;
    }
}

} // namespace wimpel
