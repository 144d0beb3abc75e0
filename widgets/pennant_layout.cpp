// The bunting's layout: the pennant size that fits, then the rows.
#include "widgets/pennant_layout.h"

#include <algorithm>
#include <cmath>

namespace wimpel {

namespace {

// In units of a pennant's width.
constexpr double pennantHeight = 1.2;
constexpr double columnGap = 0.15;   // between two pennants of a row
constexpr double rowGap = 0.3;       // below a row's tips, before the next cord
constexpr double cordOverhang = 0.1; // the cord runs on a little past the row's last pennant
// The number's centre lies this far down the triangle, where it is still wide.
constexpr double numberHeight = 0.32;

struct Grid {
    int columns = 0;
    int rows = 0;
    double width = 0; // of one pennant
};

// The largest pennant width for which `columns` per row fit the area.
Grid gridOf(int count, int columns, const QSizeF &area, double largestWidth)
{
    const int rows = (count + columns - 1) / columns;
    const double byWidth = area.width() / (columns * (1 + columnGap) - columnGap + cordOverhang);
    const double byHeight = area.height() / (rows * (pennantHeight + rowGap) - rowGap);
    // A hair narrower, so the rows' rounding never carries the last edge past the area's.
    constexpr double rounding = 1 - 1e-12;
    return {columns, rows, std::min({byWidth, byHeight, largestWidth}) * rounding};
}

// The widest pennants; of those, the fewest rows; of those, the fullest rows.
Grid bestGrid(int count, const QSizeF &area, double largestWidth)
{
    Grid best = gridOf(count, 1, area, largestWidth);
    for (int columns = 2; columns <= count; ++columns) {
        const Grid grid = gridOf(count, columns, area, largestWidth);
        const bool wider = grid.width > best.width;
        const bool asWide = grid.width == best.width;
        if (wider || (asWide && grid.rows <= best.rows))
            best = grid;
    }
    return best;
}

} // namespace

PennantLayout layOutPennants(int count, const QSizeF &area, const QSizeF &numberSize, double largestWidth)
{
    PennantLayout layout;
    if (count <= 0 || area.isEmpty())
        return layout;
    const Grid grid = bestGrid(count, area, largestWidth);
    layout.columns = grid.columns;
    const double width = grid.width;
    const double height = width * pennantHeight;
    layout.pennants.reserve(count);
    for (int index = 0; index < count; ++index) {
        const int row = index / grid.columns;
        const int column = index % grid.columns;
        // At whole pixels, so every pennant of a kind looks the same and is drawn once.
        layout.pennants.append(QRectF(std::floor(column * width * (1 + columnGap)),
                                      std::floor(row * width * (pennantHeight + rowGap)), width, height));
    }
    for (int row = 0; row < grid.rows; ++row) {
        const QRectF &last = layout.pennants[std::min(count, (row + 1) * grid.columns) - 1];
        // Within the area also where rounding would put the end a hair beyond it.
        const double end = std::min(area.width(), last.right() + width * cordOverhang);
        layout.cords.append(QLineF(0, last.top(), end, last.top()));
    }
    // The triangle narrows downwards: the number must fit across at its lower edge.
    const QRectF number = numberPlace(layout.pennants.front(), numberSize);
    const double widthThere = width * (1 - number.bottom() / height);
    layout.numbered = number.width() <= widthThere;
    return layout;
}

QRectF numberPlace(const QRectF &pennant, const QSizeF &numberSize)
{
    const QPointF centre(pennant.center().x(), pennant.top() + pennant.height() * numberHeight);
    return QRectF(centre - QPointF(numberSize.width() / 2, numberSize.height() / 2), numberSize);
}

std::pair<int, int> pennantsBetween(const PennantLayout &layout, double top, double bottom)
{
    const auto count = static_cast<int>(layout.pennants.size());
    if (count == 0)
        return {0, 0};
    // Rows stand at equal steps from the top.
    const double height = layout.pennants.front().height();
    const double step = layout.cords.size() > 1 ? layout.cords[1].y1() - layout.cords[0].y1() : height;
    const auto rows = static_cast<int>(layout.cords.size());
    const int firstRow = std::clamp(static_cast<int>(std::floor(top / step)), 0, rows);
    const int lastRow = std::clamp(static_cast<int>(std::floor(bottom / step)), -1, rows - 1);
    if (lastRow < firstRow)
        return {0, 0};
    return {firstRow * layout.columns, std::min(count, (lastRow + 1) * layout.columns)};
}

} // namespace wimpel
