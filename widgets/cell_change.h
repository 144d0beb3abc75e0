// A change of cell texts: each cell with its text before and after.
#pragma once

#include <QList>
#include <QString>

namespace wimpel {

struct CellChange {
    int col = 0;
    int row = 0;
    QString before;
    QString after;
    bool operator==(const CellChange &) const = default;
};

using CellChanges = QList<CellChange>;

} // namespace wimpel
