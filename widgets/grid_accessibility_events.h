// The accessibility events of a string grid, numbered as its accessible table numbers its
// children: focus on the current cell, selection, changed texts, and the children that a
// change of the column count adds or takes away.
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
    // Row 1 or row 0 (the column headers) changed from first to last.
    void announceTexts(int row, int first, int last);
    // The headers and cells of columns first to last, just added or about to go. Qt 6.4's
    // bridge drops the table's model change and sends a children change whose child clients
    // cannot read; for a child's own creation it sends one that they can.
    void announceColumns(QAccessible::Event type, int first, int last);

    QAbstractItemView *grid;
    StringGridModel *cells;
    QStringList shown[2]; // the texts that clients last heard of, by grid row
};

} // namespace wimpel
