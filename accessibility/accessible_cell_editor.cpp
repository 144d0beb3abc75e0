// The cell editor's accessible interface.
#include "accessibility/accessible_cell_editor.h"

#include "widgets/string_grid.h"

#include <QLineEdit>

namespace wimpel {

AccessibleCellEditor::AccessibleCellEditor(QLineEdit *editor, TStringGrid *grid)
    : QAccessibleWidget(editor, QAccessible::EditableText), grid(grid), lineText(editor)
{
}

QLineEdit *AccessibleCellEditor::editor() const
{
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleCellEditor::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return editor()->text();
    if (t == QAccessible::Name)
        return grid->accessibleName() + u' ' + grid->cellText(grid->col(), 0);
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleCellEditor::state() const
{
    return withEditableText(QAccessibleWidget::state());
}

// The editor stands for the current cell, so it belongs to the table, not to its viewport.
QAccessibleInterface *AccessibleCellEditor::parent() const
{
    return QAccessible::queryAccessibleInterface(grid);
}

void *AccessibleCellEditor::interface_cast(QAccessible::InterfaceType t)
{
    if (void *text = textInterfaceOf(&lineText, t))
        return text;
    return QAccessibleWidget::interface_cast(t);
}

} // namespace wimpel
