// Where each pennant of a chain hangs in a picture of the chain as bunting: rows of
// triangles, each row hanging from a cord, filled left to right and top to bottom.
#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

namespace wimpel {

struct PennantLayout {
    // The rectangle around each pennant's triangle, in chain order; the triangle's top
    // edge is the rectangle's, its tip the middle of the lower edge.
    QList<QRectF> pennants;
    // One per row, along the top edges of its pennants.
    QList<QLineF> cords;
    // Whether each pennant carries its kind's number.
    bool numbered = false;
};

// The chains that carry numbers: up to this length, where the numbers still fit.
constexpr int longestNumberedChain = 100;

// Lays out `count` pennants in `area` (top-left at 0, 0), as large as the area allows and
// at most a comfortable size, in as few rows as that size permits. Numbers are drawn up to
// longestNumberedChain pennants when a pennant has room for `numberSize`, the widest number
// in the picture's font.
PennantLayout layOutPennants(int count, const QSizeF &area, const QSizeF &numberSize);

// Where a number stands in its pennant: centred in the triangle's wide upper part.
QRectF numberPlace(const QRectF &pennant, const QSizeF &numberSize);

} // namespace wimpel
