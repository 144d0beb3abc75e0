// The picture's and the status line's places in the client area.
#include "mainwindow/chain_band.h"

#include <algorithm>

namespace wimpel {

namespace {
constexpr int left = 88;    // the tables' left edge
constexpr int top = 270;    // a little below the solution table, which ends at 257
constexpr int lowest = 590; // what a client area of the stored outer size holds under any usual frame
constexpr int margin = 4;   // from the client area's lower edge, and between picture and line
} // namespace

ChainBand chainBand(const QSize &clientSize, int lineHeight)
{
    const int bottom = std::min(lowest, clientSize.height() - margin);
    const int lineTop = std::max(top, bottom - lineHeight);
    return {QRect(left, top, chainBandWidth, std::max(0, lineTop - margin - top)),
            QRect(left, lineTop, chainBandWidth, lineHeight)};
}

} // namespace wimpel
