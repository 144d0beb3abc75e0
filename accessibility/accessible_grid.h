// A string grid as a screen reader meets it: a table of one data row (grid row 1) whose
// column headers are grid row 0, its children numbered as widgets/grid_children.h says.
#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>

#include <map>

namespace wimpel {

class AccessibleGridCell;
class TStringGrid;

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(TStringGrid *grid);
    ~AccessibleGrid() override;

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The data cell or the column header of a column, made on first use; nullptr outside.
    AccessibleGridCell *dataCell(int column) const;
    AccessibleGridCell *headerCell(int column) const;
    TStringGrid *grid() const;

private:
    AccessibleGridCell *cellFor(std::map<int, QAccessible::Id> &cells, int column, bool header) const;
    void forgetColumnsFrom(int column);

    mutable std::map<int, QAccessible::Id> dataCells;
    mutable std::map<int, QAccessible::Id> headerCells;
    mutable QAccessible::Id noCell = 0;
};

} // namespace wimpel
