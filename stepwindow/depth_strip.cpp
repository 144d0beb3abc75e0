// The strip's heights: log10 of the calls against log10 of the most at any depth.
#include "stepwindow/depth_strip.h"

#include "stepwindow/step_texts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wimpel {

// Shows the calls per depth as bars across the widget. setCalls() stores the list, describes its
// peak for screen readers and asks for a repaint; paintEvent() works out the number, spans and
// heights of the bars anew from the list and the present size, so nothing has to be kept up to
// date on a resize.
DepthStrip::DepthStrip(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(40);
    setAccessibleName(QStringLiteral("Aufrufe der einfachen Suche je Tiefe"));
}

void DepthStrip::setCalls(const std::vector<std::int64_t> &callsPerDepth)
{
    calls = callsPerDepth;
    std::int64_t most = 0;
    std::size_t deepest = 0;
    // Starts past the unused entry 0. Despite its name, deepest is the depth with the most calls,
    // and on a tie the shallowest of them.
    for (std::size_t depth = 1; depth < calls.size(); ++depth) {
        if (calls[depth] > most) {
            most = calls[depth];
            deepest = depth;
        }
    }
    setAccessibleDescription(
        calls.size() <= 1
            ? QString()
            : QStringLiteral("Die meisten Aufrufe, %1, auf Platz %2").arg(groupedNumber(most)).arg(deepest));
    update();
}

QSize DepthStrip::sizeHint() const
{
    return {360, 48};
}

void DepthStrip::paintEvent(QPaintEvent *)
{
    if (calls.size() <= 1)
        return;
    QPainter painter(this);
    const double most = std::log10(static_cast<double>(*std::max_element(calls.begin(), calls.end())) + 1);
    const int depths = static_cast<int>(calls.size()) - 1;
    const int bars = std::min(depths, std::max(width(), 1));
    const double barWidth = static_cast<double>(width()) / bars;
    for (int bar = 0; bar < bars; ++bar) {
        // Splits the depths into runs without gap or overlap: 10 depths on 4 bars give 1 to 2, 3
        // to 5, 6 to 7 and 8 to 10. The product is taken in 64 bits so that it cannot overflow an
        // int.
        const auto from = static_cast<std::size_t>(1 + static_cast<std::int64_t>(bar) * depths / bars);
        const auto to = static_cast<std::size_t>(1 + static_cast<std::int64_t>(bar + 1) * depths / bars);
        std::int64_t value = 0;
        for (std::size_t depth = from; depth < std::max(to, from + 1) && depth < calls.size(); ++depth)
            value = std::max(value, calls[depth]);
        // With a peak of 999, 99 calls fill 2/3 of the height. If no depth has calls, most is 0
        // and must not be divided by.
        const double share = most > 0 ? std::log10(static_cast<double>(value) + 1) / most : 0;
        const double barHeight = share * height();
        painter.fillRect(QRectF(bar * barWidth, height() - barHeight, std::max(barWidth - 1, 1.0), barHeight),
                         palette().color(QPalette::Highlight));
    }
}

} // namespace wimpel
