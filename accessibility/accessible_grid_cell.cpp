// A cell of the string grid's accessible table.
#include "accessibility/accessible_grid_cell.h"

#include "widgets/grid_children.h"
#include "widgets/string_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace wimpel {

namespace {

// Whether any of rect, in widget's coordinates, is on screen: within every widget up to the
// window, all of them shown.
bool isOnScreen(const QWidget *widget, QRect rect)
{
    for (; widget; widget = widget->parentWidget()) {
        rect &= widget->rect();
        if (rect.isEmpty() || !widget->isVisible())
            return false;
        if (widget->isWindow())
            return true;
        rect.translate(widget->pos());
    }
    return false;
}

} // namespace

AccessibleGridCell::AccessibleGridCell(TStringGrid *grid, Kind kind, int column)
    : grid(grid), kind(kind), column(column), content([this] { return wholeText(); })
{
}

bool AccessibleGridCell::isValid() const
{
    return grid && (kind == Kind::None || column < grid->colCount());
}

// No object of its own: the cache must not take the grid's object for this cell.
QObject *AccessibleGridCell::object() const
{
    return nullptr;
}

QWindow *AccessibleGridCell::window() const
{
    return grid ? grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleGridCell::parent() const
{
    return QAccessible::queryAccessibleInterface(grid);
}

QAccessibleInterface *AccessibleGridCell::child(int) const
{
    return nullptr;
}

QAccessibleInterface *AccessibleGridCell::childAt(int, int) const
{
    return nullptr;
}

int AccessibleGridCell::childCount() const
{
    return 0;
}

int AccessibleGridCell::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString AccessibleGridCell::wholeText() const
{
    if (!isValid() || kind == Kind::None)
        return {};
    return grid->cellText(column, kind == Kind::Header ? 0 : 1);
}

// The current cell carries its table's description, which a reader that enters the table
// hears with the cell it lands on; a header, what its model says of it, as a kind's name.
QString AccessibleGridCell::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description && kind == Kind::Header && isValid())
        return grid->model()->headerData(column, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    if (t == QAccessible::Description)
        return isCurrent() ? grid->description() : QString();
    return t == QAccessible::Name || t == QAccessible::Value ? wholeText() : QString();
}

void AccessibleGridCell::setText(QAccessible::Text, const QString &)
{
}

std::pair<QWidget *, QRect> AccessibleGridCell::place() const
{
    if (kind == Kind::Header) {
        const QHeaderView *header = grid->horizontalHeader();
        return {header->viewport(),
                QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height())};
    }
    return {grid->viewport(), grid->visualRect(grid->model()->index(0, column))};
}

QRect AccessibleGridCell::rect() const
{
    if (!isValid() || kind == Kind::None)
        return {};
    const auto [viewport, cell] = place();
    return QRect(viewport->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role AccessibleGridCell::role() const
{
    return kind == Kind::Header ? QAccessible::ColumnHeader : QAccessible::Cell;
}

bool AccessibleGridCell::isCurrent() const
{
    return kind == Kind::Data && isValid() && grid->col() == column;
}

// Focused only while the table itself has the focus, not merely because the cell is current;
// showing only while some of it is on screen, for a header as for a data cell.
QAccessible::State AccessibleGridCell::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    if (kind == Kind::None)
        return state;
    const auto [viewport, cell] = place();
    state.invisible = !isOnScreen(viewport, cell);
    state.offscreen = state.invisible;
    if (kind == Kind::Header)
        return state;
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    state.focused = isCurrent() && grid->hasFocus();
    state.active = isCurrent();
    state.editable = grid->model()->flags(grid->model()->index(0, column)).testFlag(Qt::ItemIsEditable);
    return state;
}

void *AccessibleGridCell::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableCellInterface && kind != Kind::Header)
        return static_cast<QAccessibleTableCellInterface *>(this);
    // A header's text and a cell's are read-only here: the cell editor is where a cell changes.
    return kind == Kind::None ? nullptr : textInterfaceOf(&content, t);
}

bool AccessibleGridCell::isSelected() const
{
    return kind == Kind::Data && isValid() && grid->selectionModel()->isSelected(grid->model()->index(0, column));
}

QList<QAccessibleInterface *> AccessibleGridCell::columnHeaderCells() const
{
    if (kind != Kind::Data || !isValid())
        return {};
    return {table()->child(gridChildIndex(column, 0, grid->colCount()))};
}

QList<QAccessibleInterface *> AccessibleGridCell::rowHeaderCells() const
{
    return {};
}

int AccessibleGridCell::columnIndex() const
{
    return kind == Kind::Data ? column : -1;
}

int AccessibleGridCell::rowIndex() const
{
    return kind == Kind::Data ? 0 : -1;
}

int AccessibleGridCell::columnExtent() const
{
    return kind == Kind::Data ? 1 : 0;
}

int AccessibleGridCell::rowExtent() const
{
    return kind == Kind::Data ? 1 : 0;
}

QAccessibleInterface *AccessibleGridCell::table() const
{
    return QAccessible::queryAccessibleInterface(grid);
}

} // namespace wimpel
