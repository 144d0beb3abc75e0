// A string grid's open cell editor as a screen reader meets it: an editable text named after
// its table and column.
#pragma once

#include "accessibility/line_edit_text.h"

#include <QAccessibleWidget>

class QLineEdit;

namespace wimpel {

class TStringGrid;

class AccessibleCellEditor : public QAccessibleWidget, public LineEditText {
public:
    AccessibleCellEditor(QLineEdit *editor, TStringGrid *grid);

    // Without it text(t) would hide the text interface's text(start, end).
    using LineEditText::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QAccessibleInterface *parent() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

private:
    QLineEdit *editor() const;
    TStringGrid *grid;
};

} // namespace wimpel
