// Where the chain's picture and the status line stand: in the band of the client area that
// the six controls leave free below the solution table.
#pragma once

#include <QRect>
#include <QSize>

namespace wimpel {

struct ChainBand {
    QRect picture;
    QRect statusLine; // under the picture, as high as its text
};

// The band spans the solution table's width from below it down to y 590 at most.
constexpr int chainBandWidth = 654;

// The band for a status line of lineHeight: a client area too low for both takes from the
// picture's height, down to nothing.
ChainBand chainBand(const QSize &clientSize, int lineHeight);

} // namespace wimpel
