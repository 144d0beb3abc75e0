// The accessibility events of a string grid, numbered as its accessible table numbers its
// children: focus on the current cell, selection, and changed texts.
#pragma once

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

    QAbstractItemView *grid;
    StringGridModel *cells;
    QStringList shown[2]; // the texts that clients last heard of, by grid row
};

} // namespace wimpel
