// The picture's and the status line's places in the client area.
#include "mainwindow/chain_band.h"

#include <algorithm>

namespace wimpel {

namespace {
constexpr int left = 88;    // the tables' left edge
constexpr int top = 270;    // a little below the solution table, which ends at 257
constexpr int lowest = 590; // what a client area of the stored outer size holds under any usual frame
constexpr int margin = 4;   // from the client area's lower edge, and between picture and line
// The window's stored outer size: a client area beyond it belongs to a window made larger,
// whatever its frame.
constexpr QSize storedOuter(870, 640);
constexpr double largestScale = 2;

int grownBy(int client, int stored)
{
    return std::max(0, client - stored);
}
} // namespace

int chainBandWidthIn(const QSize &clientSize)
{
    return chainBandWidth + grownBy(clientSize.width(), storedOuter.width());
}

ChainBand chainBand(const QSize &clientSize, int lineHeight)
{
    const int width = chainBandWidthIn(clientSize);
    const int bottom =
        std::min(lowest, clientSize.height() - margin) + grownBy(clientSize.height(), storedOuter.height());
    const int lineTop = std::max(top, bottom - lineHeight);
    const QRect picture(left, top, width, std::max(0, lineTop - margin - top));
    // The smaller of the two directions' growth, so that a short chain grows as the room does.
    const int storedHeight = std::max(1, lowest - lineHeight - margin - top);
    const double scale = std::min(double(width) / chainBandWidth, double(picture.height()) / storedHeight);
    return {picture, QRect(left, lineTop, width, lineHeight), std::clamp(scale, 1.0, largestScale)};
}

} // namespace wimpel
