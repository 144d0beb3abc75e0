// The accessibility events of a string grid, numbered as its accessible table numbers its
// children: focus on the current cell, selection, changed texts, and the children that a
// change of the column count adds (the accessible table tells of those it takes away). A
// cell's changed text is told while the cell shows or is current, else when it comes to show
// or to be current, as GTK's tables tell only of the rows they show: Orca passes over every event that is not about the
// focus while it has more than 50 queued, a notice of the window among them, and a solve changes hundreds of cells.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>

class QAbstractItemView;
class QItemSelection;

namespace wimpel {

class StringGridModel;

class GridAccessibilityEvents : public QObject {
    Q_OBJECT

public:
    GridAccessibilityEvents(QAbstractItemView *grid, StringGridModel *cells);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void announceCurrentCell();
    void announceSelection(const QItemSelection &selected, const QItemSelection &deselected);
    // Row 1 or row 0 (the column headers) changed from first to last: the table's model
    // change, and the texts.
    void announceChange(int row, int first, int last);
    // The changed texts of row 1 or row 0 from first to last, of the cells that show or are
    // current.
    void announceTexts(int row, int first, int last);
    // The changes not yet told of the cells that show now.
    void announceShownTexts();
    bool isShown(int column) const;
    // That the table has new children: the last child created. Qt 6.4's bridge drops the
    // table's model change and sends a children change whose child clients cannot read; for a
    // child's creation it sends one that they can.
    void announceNewChildren();

    QAbstractItemView *grid;
    StringGridModel *cells;
    QStringList shown[2]; // the texts that clients last heard of, by grid row
};

} // namespace wimpel
