// Where the main window stands on a screen whose available area may be smaller than it.
#pragma once

#include <QRect>

namespace wimpel {

// The window's outer rectangle on a screen: the stored one wherever it lies inside the
// available area, else as much of its size as the area holds, moved only as far as it must
// to lie inside. An empty area keeps the stored rectangle.
QRect fittedToScreen(const QRect &stored, const QRect &available);

} // namespace wimpel
