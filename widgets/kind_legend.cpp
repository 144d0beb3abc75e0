// The legend's entries and their places in lines.
#include "widgets/kind_legend.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace wimpel {

KindLegend::KindLegend(const QList<int> &chain, const KindStyle &style, const QFont &font, double width,
                       const QPaintDevice *device)
    : style(style), font(font)
{
    std::array<int, KindCount + 1> counts{};
    for (const int kind : chain) {
        if (kind >= 1 && kind <= KindCount)
            ++counts[static_cast<std::size_t>(kind)];
    }
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const double line = metrics.height();
    const double gap = line / 3; // between a swatch and its text
    const double spacing = line; // between two entries of a line
    QPointF place(0, 0);
    for (int kind = 1; kind <= KindCount; ++kind) {
        const int count = counts[static_cast<std::size_t>(kind)];
        if (count == 0)
            continue;
        // A long name is elided, so that its entry keeps within the width, and within 20
        // lines' heights on a wide legend; a name of some words keeps whole on a narrow one.
        const QString number = QStringLiteral(": %1").arg(count);
        const double nameRoom = std::clamp(width - line - gap - metrics.horizontalAdvance(number), 6 * line, 20 * line);
        const QString text = metrics.elidedText(style.name(kind), Qt::ElideRight, nameRoom) + number;
        const double textWidth = metrics.horizontalAdvance(text);
        const double entryWidth = line + gap + textWidth;
        if (place.x() > 0 && place.x() + entryWidth > width)
            place = QPointF(0, place.y() + line * 1.5);
        const QRectF swatch(place + QPointF(line * 0.1, line * 0.1), QSizeF(line * 0.8, line * 0.8));
        const QRectF caption(place + QPointF(line + gap, 0), QSizeF(textWidth, line));
        placed.append({kind, text, swatch, caption});
        extent = extent.expandedTo(QSizeF(caption.right(), caption.bottom()));
        place.rx() += entryWidth + spacing;
    }
}

QSizeF KindLegend::size() const
{
    return extent;
}

const QList<KindLegend::Entry> &KindLegend::entries() const
{
    return placed;
}

void KindLegend::draw(QPainter &painter, const QColor &text, const QColor &line, double outline) const
{
    painter.save();
    painter.setFont(font);
    for (const Entry &entry : placed) {
        painter.setPen(QPen(line, outline));
        painter.setBrush(style.colour(entry.kind));
        painter.drawRect(entry.swatch);
        painter.setPen(text);
        painter.drawText(entry.caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry.text);
    }
    painter.restore();
}

} // namespace wimpel
