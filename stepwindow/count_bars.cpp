// Bars drawn from the bottom up, the count written above each.
#include "stepwindow/count_bars.h"

#include <QPainter>

#include <algorithm>

namespace wimpel {

// Paints one framed bar per kind, filled in proportion to its count. setCounts() stores the
// numbers and restates them as the accessible name, setKindStyle() stores the colours, and both
// ask for a repaint only on a change; paintEvent() works from what they stored and the present
// size.
CountBars::CountBars(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(48);
}

void CountBars::setCounts(const KindCounts &newCounts, int newKinds, std::int32_t newFull)
{
    // Compared after the same clamp as stored: a full of 0 is held as 1, so passing 0 again is no
    // change. The 1 also keeps paintEvent() from dividing by zero.
    if (newCounts == counts && newKinds == kinds && std::max(newFull, 1) == full)
        return;
    counts = newCounts;
    kinds = newKinds;
    full = std::max(newFull, 1);
    QStringList parts;
    for (int kind = 1; kind <= kinds; ++kind)
        parts << QStringLiteral("Sorte %1: %2").arg(kind).arg(counts[kind]);
    setAccessibleName(QStringLiteral("Übrig: ") + parts.join(QStringLiteral(", ")));
    update();
}

void CountBars::setKindStyle(const KindStyle &kindStyle)
{
    if (kindStyle == style)
        return;
    style = kindStyle;
    update();
}

QSize CountBars::sizeHint() const
{
    return {240, 56};
}

void CountBars::paintEvent(QPaintEvent *)
{
    if (kinds == 0)
        return;
    QPainter painter(this);
    const int textHeight = fontMetrics().height();
    const double slot = static_cast<double>(width()) / kinds;
    const int barArea = std::max(height() - 2 * textHeight, 1);
    for (int kind = 1; kind <= kinds; ++kind) {
        const double left = (kind - 1) * slot + 2;
        const double barWidth = std::max(slot - 4, 1.0);
        const int count = counts[kind];
        // With a height of 56 and text 16 high, barArea is 24; 3 of 4 gives 18, so the bar starts
        // at y 22 and its count stands from 6 to 22. A count above full just fills the frame, yet
        // its true number is written.
        const double barHeight = barArea * std::clamp(static_cast<double>(count) / full, 0.0, 1.0);
        const QRectF bar(left, textHeight + barArea - barHeight, barWidth, barHeight);
        painter.fillRect(bar, style.colour(kind));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(QRectF(left, textHeight, barWidth, barArea));
        painter.drawText(QRectF(left, bar.top() - textHeight, barWidth, textHeight), Qt::AlignCenter,
                         QString::number(count));
        painter.drawText(QRectF(left, textHeight + barArea, barWidth, textHeight), Qt::AlignCenter,
                         QString::number(kind));
    }
}

} // namespace wimpel
