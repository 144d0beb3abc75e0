// The main window's rectangle fitted into a screen's available area.
#include "mainwindow/screen_fit.h"

#include <algorithm>

namespace wimpel {

QRect fittedToScreen(const QRect &stored, const QRect &available)
{
    if (available.isEmpty() || available.contains(stored))
        return stored;
    const QSize size = stored.size().boundedTo(available.size());
    const int x = std::clamp(stored.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(stored.y(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(x, y), size};
}

} // namespace wimpel
