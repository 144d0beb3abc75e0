// Where each pennant of a chain hangs in a picture of the chain as bunting: rows of
// triangles, each row hanging from a cord, filled left to right and top to bottom.
#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <utility>

namespace wimpel {

struct PennantLayout {
    // The rectangle around each pennant's triangle, in chain order; the triangle's top
    // edge is the rectangle's, its tip the middle of the lower edge.
    QList<QRectF> pennants;
    // One per row, along the top edges of its pennants.
    QList<QLineF> cords;
    // Pennants per row: pennant i hangs in row i / columns.
    int columns = 0;
    // Whether each pennant carries its kind's number.
    bool numbered = false;
};

// The pennants' largest width in a picture of the stored size, in pixels: a short chain
// stays a chain, not a poster.
constexpr double largestPennantWidth = 40;

// Lays out `count` pennants in `area` (top-left at 0, 0), as large as the area allows and
// at most `largestWidth` wide, in as few rows as that size permits. Numbers are drawn
// whenever a pennant has room for `numberSize`, the widest number in the picture's font.
PennantLayout layOutPennants(int count, const QSizeF &area, const QSizeF &numberSize,
                             double largestWidth = largestPennantWidth);

// Where a number stands in its pennant: centred in the triangle's wide upper part.
QRectF numberPlace(const QRectF &pennant, const QSizeF &numberSize);

// The rows of a layout that reach into the given band of heights, as the first and one past
// the last pennant they hold: the pennants that a paint of that band has to draw.
std::pair<int, int> pennantsBetween(const PennantLayout &layout, double top, double bottom);

} // namespace wimpel
