// A cell of a string grid's accessible table: a data cell of grid row 1 or the column header
// above it from grid row 0, with its text and its place.
#pragma once

#include "accessibility/bounded_text.h"

#include <QAccessibleInterface>
#include <QAccessibleTableCellInterface>
#include <QPointer>

namespace wimpel {

class TStringGrid;

class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface, public BoundedText {
public:
    enum class Kind { Data, Header, None };

    // Kind::None stands where a question names no cell: Qt 6.4's bridge reads whatever cellAt
    // gives without a check, so it needs an answer of -1 for row and column there.
    AccessibleGridCell(TStringGrid *grid, Kind kind, int column);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    // Without it text(t) would hide the text interface's text(start, end).
    using BoundedText::text;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

protected:
    QString wholeText() const override;

private:
    bool isCurrent() const;

    QPointer<TStringGrid> grid;
    Kind kind;
    int column;
};

} // namespace wimpel
