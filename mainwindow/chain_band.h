// Where the chain's picture and the status line stand: in the band of the client area that
// the six controls leave free below the solution table.
#pragma once

#include <QRect>
#include <QSize>

namespace wimpel {

struct ChainBand {
    QRect picture;
    QRect statusLine; // one line high, under the picture
};

// The band spans the solution table's width from below it down to y 590 at most; a client
// area too low for that takes from the picture's height, down to nothing.
ChainBand chainBand(const QSize &clientSize, int lineHeight);

} // namespace wimpel
