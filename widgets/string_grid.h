// A string grid widget: cell texts by column and row in storage of its own, independent of
// the column count, two rows of which row 0 is a fixed header row.
#pragma once

#include "arrangement/table.h"
#include "widgets/cell_change.h"
#include "widgets/kind_style.h"
#include "widgets/kind_tint.h"

#include <QPersistentModelIndex>
#include <QTableView>

#include <functional>
#include <optional>

class QLineEdit;

namespace wimpel {

class CellDelegate;
class StringGridModel;

class TStringGrid : public QTableView, public StringGrid {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget *parent = nullptr);

    std::string cell(int col, int row) const override;
    // The same text for the Qt side, without a round trip through UTF-8.
    QString cellText(int col, int row) const;
    void setCell(int col, int row, const std::string &text) override;
    void setCellText(int col, int row, const QString &text);
    void setColCount(std::int32_t count) override;
    int colCount() const;

    void setDefaultColWidth(int width);
    void setColWidth(int col, int width);
    int colWidth(int col) const;

    // Row 1 editable in place, and Tab moving between the cells instead of leaving the grid.
    void setEditing(bool on);
    void setTabs(bool on);
    // A horizontal scroll bar, or no scroll bar at all.
    void setHorizontalScrollBarShown(bool on);
    // Which cells show their kind's tint; set before the grid shows.
    void setKindTints(KindTints tints);
    // The tints' colours and the kinds' names (string_grid_model.h); any time.
    void setKindStyle(const KindStyle &style);
    // Columns from `first` on are drawn faded: their cells in row 1 and their header's tint.
    // Beyond the last column, none is; they are edited and copied as every other.
    void setFadedFrom(int first);
    int fadedFrom() const;
    // Ctrl+C copies row 1 of the selected columns, and the header row above it as well when
    // every column is selected (Ctrl+A), where the header row is content of its own.
    void setHeaderCopiedWithWholeRow(bool on);

    // The current cell; its row is always 1. Making a column current scrolls to it.
    int col() const;
    int row() const;
    void setCol(int col);

    // The texts that Ctrl+C copies, a list per row: row 1 of the selected columns, or of
    // every column as after Ctrl+A, with the header row above it where that is copied too.
    enum class CopiedColumns { Selected, All };
    QList<QStringList> copiedRows(CopiedColumns columns) const;

    // A word on the table for screen readers beyond its name, such as that its texts are no
    // longer current: the table's accessible description, which its current cell answers
    // too; empty for none. Readers hear of each change.
    void setDescription(const QString &text);
    QString description() const;

    // The open cell editor, or nullptr.
    QLineEdit *cellEditor() const;
    // Closes the open editor, if any, which ends its edit as Enter would.
    void closeCellEditor();

    // The closed grid's clipboard commands, which its keys run too. Copying takes the texts
    // that copiedRows gives for the selected columns; pasting fills row 1 from the current
    // cell rightwards; clearing empties the marked cells of row 1, or the current cell. On a
    // read-only grid only copying does anything.
    void copySelection() const;
    void cutSelection();
    void pasteClipboard();
    void clearMarkedCells();
    // Whether clearing would change a cell.
    bool markedCellsHoldText() const;

    // Runs writes into the cells and gives back the cells they changed, which edited does
    // not report: the caller decides what the change is.
    CellChanges changesOf(const std::function<void()> &writes);

    // What a change of the user's was, one whole, as edited reports it.
    enum class Edit {
        Typing, // one cell, from its text when the editor opened to its text when it closed
        Paste,
        Cut,
        Delete,
    };

signals:
    // The user changed cells: never a change that leaves every text as it was.
    void edited(wimpel::TStringGrid::Edit edit, const wimpel::CellChanges &cells);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    enum class EditorStart { TextSelected, CaretAtEnd };

    QLineEdit *startEditing(EditorStart start);
    // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous control, also with the editor open.
    bool leavesTable(const QKeyEvent *event);
    // Row 1 from the current cell rightwards, as far as the columns go; nothing is checked.
    void pasteIntoRow();
    // The columns of the marked cells, ascending, or the current cell's when none is marked.
    QList<int> markedColumns() const;
    void emptyMarkedCells();
    // Runs writes and reports what they changed as one edit of the user's.
    void reportEdit(Edit edit, const std::function<void()> &writes);
    // Reports the edit of the editor that just closed.
    void endTyping();
    QPersistentModelIndex currentCellUnder(const QMouseEvent *event) const;

    StringGridModel *cells;
    CellDelegate *delegate;
    bool editing = false;
    bool tabs = false;
    bool headerCopiedWithWholeRow = false;
    QPersistentModelIndex pressedCurrentCell; // a press on the current cell opens it on release
    struct OpenedCell {
        int col;
        QString before;
    };
    std::optional<OpenedCell> typing; // while the editor is open: its cell as it was when it opened
};

} // namespace wimpel
