// Where the chain's picture and the status line stand: in the band of the client area that
// the six controls leave free below the solution table.
#pragma once

#include <QRect>
#include <QSize>

namespace wimpel {

struct ChainBand {
    QRect picture;
    QRect statusLine; // under the picture, as high as its text
    // How much larger than at the stored size the pennants may grow: 1 to 2.
    double pennantScale = 1;
};

// At the stored size the band spans the solution table's width from below it down to y 590
// at most.
constexpr int chainBandWidth = 654;

// The band's width in a client area: the stored width, and what the window has grown beyond
// its stored width.
int chainBandWidthIn(const QSize &clientSize);

// The band for a status line of lineHeight. A client area too low for both takes from the
// picture's height, down to nothing; one larger than the stored outer size gives what it
// has beyond it to the band, whose pennants grow with the room, up to twice their size.
ChainBand chainBand(const QSize &clientSize, int lineHeight);

} // namespace wimpel
