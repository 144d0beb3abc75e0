// The string grid's accessible table.
#include "accessibility/accessible_grid.h"

#include "accessibility/accessible_grid_cell.h"
#include "accessibility/bridge_children.h"
#include "widgets/grid_children.h"
#include "widgets/string_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <algorithm>

namespace wimpel {

// Presents the grid as a table of one data row under its column headers, with an open cell editor
// as the last child. Cell interfaces are made on first use, registered with Qt, and kept by id in
// two maps keyed by column. The lookups by index, point, focus and selection all go through
// dataCell or headerCell, so a column keeps one interface until modelChange or the destructor
// deletes it.
AccessibleGrid::AccessibleGrid(TStringGrid *grid) : QAccessibleWidget(grid, QAccessible::Table)
{
}

AccessibleGrid::~AccessibleGrid()
{
    // The cells report no object of their own, so the end of the grid widget does not clear them
    // from Qt's cache; they have to be deleted by id here.
    forgetColumnsFrom(0);
    if (noCell)
        QAccessible::deleteAccessibleInterface(noCell);
}

TStringGrid *AccessibleGrid::grid() const
{
    return static_cast<TStringGrid *>(widget());
}

QAccessible::State AccessibleGrid::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = true;
    state.extSelectable = true;
    return state;
}

int AccessibleGrid::childCount() const
{
    // The editor's index is also the number of cell children before it, so an open editor adds
    // exactly one.
    return gridEditorChildIndex(columnCount()) + (grid()->cellEditor() ? 1 : 0);
}

QAccessibleInterface *AccessibleGrid::child(int index) const
{
    const int columns = columnCount();
    // Tested before gridChildAt, so the editor's index is never decoded as a cell.
    if (index == gridEditorChildIndex(columns))
        return QAccessible::queryAccessibleInterface(grid()->cellEditor());
    const GridChild cell = gridChildAt(index, columns);
    if (cell.row == 1)
        return dataCell(cell.column);
    if (cell.row == 0)
        return headerCell(cell.column);
    return nullptr;
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Cells have the roles Cell and ColumnHeader, so an editable text can only be the editor. It
    // is matched by its widget, and only while it is the one open now.
    if (child->role() == QAccessible::EditableText)
        return child->object() && child->object() == grid()->cellEditor() ? gridEditorChildIndex(columnCount()) : -1;
    // Comparing pointers works because the maps hand out the same interface for a column each
    // time. The walk makes cells not yet asked for, and the placeholder from cellAt is not found,
    // as child() does not return it.
    for (int index = 0; index < gridEditorChildIndex(columnCount()); ++index)
        if (this->child(index) == child)
            return index;
    return -1;
}

QAccessibleInterface *AccessibleGrid::childAt(int x, int y) const
{
    const QPoint global(x, y);
    // The editor lies over the viewport, so it must be asked before the cells beneath it.
    if (QLineEdit *editor = grid()->cellEditor(); editor && editor->rect().contains(editor->mapFromGlobal(global)))
        return QAccessible::queryAccessibleInterface(editor);
    const QHeaderView *header = grid()->horizontalHeader();
    // Past the last section logicalIndexAt gives -1, which headerCell turns into nullptr; an
    // invalid index from indexAt ends the same way below.
    if (const QPoint inHeader = header->mapFromGlobal(global); header->rect().contains(inHeader))
        return headerCell(header->logicalIndexAt(inHeader));
    const QWidget *viewport = grid()->viewport();
    if (const QPoint inCells = viewport->mapFromGlobal(global); viewport->rect().contains(inCells))
        return dataCell(grid()->indexAt(inCells).column());
    return nullptr;
}

// The current cell has the focus while its table has it; an open editor has it instead.
QAccessibleInterface *AccessibleGrid::focusChild() const
{
    if (QLineEdit *editor = grid()->cellEditor(); editor && editor->hasFocus())
        return QAccessible::queryAccessibleInterface(editor);
    return grid()->hasFocus() ? dataCell(grid()->col()) : nullptr;
}

void *AccessibleGrid::interface_cast(QAccessible::InterfaceType t)
{
    // The table interface is a second base at its own address, so the cast must come before the
    // pointer becomes a void pointer.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface *AccessibleGrid::caption() const
{
    return nullptr;
}

QAccessibleInterface *AccessibleGrid::summary() const
{
    return nullptr;
}

// Row 1 answers with the data cells too: Qt 6.4's bridge reads a data cell's extents from the
// cell at row child index / columns, which is 1 (see widgets/grid_children.h).
QAccessibleInterface *AccessibleGrid::cellAt(int row, int column) const
{
    if (row == 0 || row == 1)
        if (AccessibleGridCell *cell = dataCell(column))
            return cell;
    // One placeholder serves every question that names no cell, including rows 0 and 1 with a
    // column out of range; id 0 means it is not made yet.
    if (!noCell)
        noCell = QAccessible::registerAccessibleInterface(
            new AccessibleGridCell(grid(), AccessibleGridCell::Kind::None, -1));
    return QAccessible::accessibleInterface(noCell);
}

int AccessibleGrid::selectedCellCount() const
{
    return static_cast<int>(selectedColumns().size());
}

QList<QAccessibleInterface *> AccessibleGrid::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (int column : selectedColumns())
        cells << dataCell(column);
    return cells;
}

QString AccessibleGrid::columnDescription(int column) const
{
    return column >= 0 && column < columnCount() ? grid()->cellText(column, 0) : QString();
}

QString AccessibleGrid::rowDescription(int) const
{
    return {};
}

int AccessibleGrid::selectedColumnCount() const
{
    return static_cast<int>(selectedColumns().size());
}

int AccessibleGrid::selectedRowCount() const
{
    return isRowSelected(0) ? 1 : 0;
}

int AccessibleGrid::columnCount() const
{
    return grid()->colCount();
}

int AccessibleGrid::rowCount() const
{
    return 1;
}

// With one data row, a selected cell is a selected column.
QList<int> AccessibleGrid::selectedColumns() const
{
    QList<int> columns;
    const QItemSelectionModel *selection = grid()->selectionModel();
    // The model's row 0 is the data row, as the headers are not part of its rows. The columns come
    // out in ascending order.
    for (int column = 0; column < columnCount(); ++column)
        if (selection->isSelected(grid()->model()->index(0, column)))
            columns << column;
    return columns;
}

QList<int> AccessibleGrid::selectedRows() const
{
    return isRowSelected(0) ? QList<int>{0} : QList<int>{};
}

bool AccessibleGrid::isColumnSelected(int column) const
{
    return column >= 0 && column < columnCount()
        && grid()->selectionModel()->isSelected(grid()->model()->index(0, column));
}

bool AccessibleGrid::isRowSelected(int row) const
{
    // The row counts as selected only when each column is: with 5 columns, 4 selected ones are not
    // enough.
    return row == 0 && selectedColumnCount() == columnCount();
}

// The mark has no effect on any command; the table leaves it to the mouse and the keys.
bool AccessibleGrid::selectRow(int)
{
    return false;
}

bool AccessibleGrid::selectColumn(int)
{
    return false;
}

bool AccessibleGrid::unselectRow(int)
{
    return false;
}

bool AccessibleGrid::unselectColumn(int)
{
    return false;
}

// Removed columns take their cells along; clients hear of it once, by the last child that
// went, as they hear of added columns by the last child that came.
void AccessibleGrid::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // Other changes need no work here: cells read their text from the grid when asked, and cells
    // for new columns are made on first use.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::ColumnsRemoved)
        return;
    const int columns = columnCount();
    // The grid already has its new count here, so the old one is rebuilt from the event: 3 columns
    // left after removing 3 to 4 gives 3 + 2 = 5.
    const int before = columns + std::max(0, event->lastColumn() - event->firstColumn() + 1);
    for (const auto *cells : {&dataCells, &headerCells}) {
        // The last key is the highest column made, so this one test tells whether any cell in the
        // map goes. Data cells are tried first, headers only if no data cell goes; if neither map
        // has one, nothing is announced.
        if (!cells->empty() && cells->rbegin()->first >= columns) {
            const bool data = cells == &dataCells;
            announceChildRemoved(this, gridChildIndex(before - 1, data ? 1 : 0, before), cells->rbegin()->second);
            break;
        }
    }
    // Must follow the announcement, which still takes an id from these maps.
    forgetColumnsFrom(columns);
}

AccessibleGridCell *AccessibleGrid::dataCell(int column) const
{
    return cellFor(dataCells, column, false);
}

AccessibleGridCell *AccessibleGrid::headerCell(int column) const
{
    return cellFor(headerCells, column, true);
}

AccessibleGridCell *AccessibleGrid::cellFor(std::map<int, QAccessible::Id> &cells, int column, bool header) const
{
    // Callers pass -1 for "no column" and rely on nullptr; the check also keeps such keys out of
    // the maps.
    if (column < 0 || column >= columnCount())
        return nullptr;
    auto found = cells.find(column);
    if (found == cells.end()) {
        const auto kind = header ? AccessibleGridCell::Kind::Header : AccessibleGridCell::Kind::Data;
        // Registering hands the cell to Qt's cache, which owns it from then on; the map keeps only
        // the id.
        found =
            cells
                .emplace(column, QAccessible::registerAccessibleInterface(new AccessibleGridCell(grid(), kind, column)))
                .first;
    }
    return static_cast<AccessibleGridCell *>(QAccessible::accessibleInterface(found->second));
}

void AccessibleGrid::forgetColumnsFrom(int column)
{
    for (auto *cells : {&dataCells, &headerCells}) {
        // Starts at the first key not below column: with cells made for 0, 2 and 4, a call with 3
        // deletes only 4. erase returns the next entry, which keeps the loop valid.
        for (auto it = cells->lower_bound(column); it != cells->end(); it = cells->erase(it))
            QAccessible::deleteAccessibleInterface(it->second);
    }
}

} // namespace wimpel
