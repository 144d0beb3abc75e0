// The pennants' pages: triangles at real size, clipped to their parts.
#include "chainfiles/pennant_page.h"

#include "chainfiles/template_page.h"
#include "widgets/kind_tint.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace wimpel {

namespace {

constexpr double outline = 0.3;   // mm: thin, and still clear to cut along
constexpr double markArm = 3;     // mm: half a cross
constexpr double labelInset = 2;  // mm
constexpr double labelHeight = 6; // mm: a line of 9-point text

// The seam allowance's line, across the triangle where it is that deep.
void drawSeamLine(QPainter &painter, const PageScale &mm, const QRectF &pennant)
{
    const double depth = mm(seamAllowance);
    if (depth >= pennant.height())
        return;
    const double inset = pennant.width() / 2 * depth / pennant.height();
    painter.setPen(QPen(Qt::black, mm(outline / 2), Qt::DashLine));
    painter.drawLine(QPointF(pennant.left() + inset, pennant.top() + depth),
                     QPointF(pennant.right() - inset, pennant.top() + depth));
}

// "17 · Sorte 3", small, centred below the seam line, in black or white as the fabric's colour
// lets it stand out; a long name is elided to the triangle's width at the label's foot.
void drawPennantLabel(QPainter &painter, const PageScale &mm, const QRectF &pennant, int position,
                      const QString &kindName, const QColor &fabric)
{
    painter.setPen(textColourOn(fabric));
    painter.setFont(templateFont(9));
    const QRectF band(pennant.left(), pennant.top() + mm(seamAllowance + 1), pennant.width(), mm(labelHeight));
    const double inside = pennant.width() * (1 - (band.bottom() - pennant.top()) / pennant.height()) - mm(labelInset);
    const QString prefix = QStringLiteral("%1 · ").arg(position);
    const QFontMetricsF metrics = painter.fontMetrics();
    const QString name =
        metrics.elidedText(kindName, Qt::ElideRight, std::max(0.0, inside - metrics.horizontalAdvance(prefix)));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop, prefix + name);
}

// A cross whose arms stand `markArm` from its centre.
void drawCross(QPainter &painter, const PageScale &mm, const QPointF &centre)
{
    const double arm = mm(markArm);
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

// A line along an overlap, with crosses at its quarters, which meet those of the
// neighbouring part's line when the parts lie right.
void drawJoin(QPainter &painter, const PageScale &mm, const QLineF &line, bool cut)
{
    painter.setPen(QPen(Qt::black, mm(outline / 2), cut ? Qt::DashLine : Qt::SolidLine));
    painter.drawLine(line);
    painter.setPen(QPen(Qt::black, mm(outline / 2)));
    for (const double at : {0.25, 0.5, 0.75})
        drawCross(painter, mm, line.pointAt(at));
}

// On a part with a neighbour left of it or above it, the dashed line 1 cm inside that edge is
// where to cut; the neighbour shows the same line solid, where the cut edge goes.
void drawJoins(QPainter &painter, const PageScale &mm, const TemplateLayout &layout, const TemplatePart &part)
{
    const QRectF place = mm.rect(part.place);
    const double overlap = mm(tileOverlap);
    const int column = part.part % layout.partColumns;
    const int row = part.part / layout.partColumns;
    if (column > 0)
        drawJoin(painter, mm, QLineF(place.left() + overlap, place.top(), place.left() + overlap, place.bottom()),
                 true);
    if (column < layout.partColumns - 1)
        drawJoin(painter, mm, QLineF(place.right() - overlap, place.top(), place.right() - overlap, place.bottom()),
                 false);
    if (row > 0)
        drawJoin(painter, mm, QLineF(place.left(), place.top() + overlap, place.right(), place.top() + overlap), true);
    if (row < layout.partRows - 1)
        drawJoin(painter, mm, QLineF(place.left(), place.bottom() - overlap, place.right(), place.bottom() - overlap),
                 false);
}

// "Wimpel 17, Teil 2 von 4" in the part's corner, on white, readable on any fabric colour.
void drawPartLabel(QPainter &painter, const PageScale &mm, const TemplateLayout &layout, const TemplatePart &part)
{
    const QString text = QStringLiteral("Wimpel %1, Teil %2 von %3")
                             .arg(part.pennant + 1)
                             .arg(part.part + 1)
                             .arg(layout.partsPerPennant());
    painter.setFont(templateFont(9, true));
    const QRectF place = mm.rect(part.place);
    const double inset = mm(tileOverlap + labelInset);
    QRectF box = painter.boundingRect(place.adjusted(inset, inset, -inset, -inset), Qt::AlignLeft | Qt::AlignTop, text);
    box.adjust(-mm(1), -mm(0.5), mm(1), mm(0.5));
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

void drawPart(QPainter &painter, const PageScale &mm, const TemplateDocument &document, const TemplatePart &part)
{
    const TemplateChoice &choice = document.choice;
    const QRectF place = mm.rect(part.place);
    const QRectF pennant(place.left() - mm(part.piece.x), place.top() - mm(part.piece.y), mm(choice.width),
                         mm(choice.height));
    const int kind = document.chain[static_cast<std::size_t>(part.pennant)];
    painter.save();
    // A hair beyond the part, so that the outline along its outer edges is whole.
    const double hair = mm(outline);
    painter.setClipRect(place.adjusted(-hair, -hair, hair, hair));
    // Round corners keep the outline within half its width of the pennant's size, where the
    // acute corners' bevels would reach beyond.
    painter.setPen(QPen(Qt::black, mm(outline), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(document.style.colour(kind));
    painter.drawPolygon(pennantShape(pennant));
    if (choice.seamLine)
        drawSeamLine(painter, mm, pennant);
    if (choice.labels)
        drawPennantLabel(painter, mm, pennant, part.pennant + 1, document.style.name(kind),
                         document.style.colour(kind));
    painter.restore();
    if (document.layout.partsPerPennant() > 1) {
        drawJoins(painter, mm, document.layout, part);
        drawPartLabel(painter, mm, document.layout, part);
    }
}

} // namespace

void drawPennantPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document, int page)
{
    beginPage(painter, mm, document, page);
    const std::vector<TemplatePart> &parts = document.layout.parts;
    const auto first =
        std::partition_point(parts.begin(), parts.end(), [page](const TemplatePart &part) { return part.page < page; });
    for (auto part = first; part != parts.end() && part->page == page; ++part)
        drawPart(painter, mm, document, *part);
}

} // namespace wimpel
