// The plan page, drawn from the top down; the cutting list and the test square share its
// lower part.
#include "chainfiles/plan_page.h"

#include "bunting/cutting_list.h"
#include "chainfiles/template_page.h"
#include "widgets/kind_legend.h"
#include "widgets/kind_tint.h"
#include "widgets/pennant_layout.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace wimpel {

namespace {

constexpr double lineHeight = 6;    // mm per line of 10-point text
constexpr double swatch = 4;        // mm: a kind's tint in the cutting list
constexpr double largestDrawn = 12; // mm: the widest pennant of the small chain
constexpr double leastChain = 20;   // mm: the small chain at its lowest
constexpr double listWidth = 88;    // mm: the cutting list at its narrowest

// Writes one line at the running height and moves below it.
class Lines {
public:
    // Holds references to the painter and the scale, so it must not outlive either. The running
    // height starts at 0 under the painter's current origin, and a caller that wants the lines
    // elsewhere translates the painter first.
    Lines(QPainter &painter, const PageScale &mm, double width) : painter(painter), mm(mm), width(width) {}

    // Draws with the pen as it stands and leaves its font set in the painter. The text is not
    // wrapped, so a text that may need several lines has to be measured and drawn by the caller.
    void write(const QString &text, double points, bool bold = false, double height = lineHeight)
    {
        painter.setFont(templateFont(points, bold));
        painter.drawText(mm.rect(0, top, width, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        top += height;
    }
    // Millimetres from the painter's origin. Open to callers, since a run that only measures adds
    // the heights here itself instead of calling write().
    double top = 0;

private:
    QPainter &painter;
    const PageScale &mm;
    double width;
};

// A kind's tint as a small square with a thin edge.
void drawSwatch(QPainter &painter, const PageScale &mm, double x, double y, const QColor &colour)
{
    painter.setPen(QPen(Qt::black, mm(0.15)));
    painter.setBrush(colour);
    // Centres the square in its text line: (6 - 4) / 2 puts it 1 mm below the line's top.
    painter.drawRect(mm.rect(x, y + (lineHeight - swatch) / 2, swatch, swatch));
}

// The legend under the small chain, as the saved pictures have it, measured in the printer's
// dots across the page's width.
KindLegend legend(const QPainter &painter, const PageScale &mm, const TemplateDocument &document)
{
    // Measured on the painter's own device, so planFor()'s height for the legend fits the drawn
    // one only when both devices have the same resolution.
    return KindLegend(QList<int>(document.chain.begin(), document.chain.end()), document.style, templateFont(10),
                      mm(document.printable.width), painter.device());
}

// The small chain's pennants in `area` (millimetres), and the size of their numbers.
std::pair<PennantLayout, QSizeF> chainLayout(QPainter &painter, const PageScale &mm, const TemplateDocument &document,
                                             const Area &area)
{
    // Must come before the metrics are read, and it stays set on return: drawChain() writes the
    // numbers in this font.
    painter.setFont(templateFont(5));
    const QSizeF numberSize(painter.fontMetrics().horizontalAdvance(QStringLiteral("10")),
                            painter.fontMetrics().height());
    // Only the area's size goes in, so the pennants come back in dots, relative to the area's
    // corner. drawChain() therefore translates to that corner, and planFor() can read the last
    // pennant's bottom as the chain's height.
    return {layOutPennants(static_cast<int>(document.chain.size()), mm.rect(area).size(), numberSize, mm(largestDrawn)),
            numberSize};
}

// The chain as small bunting in its kinds' tints, in `area` (millimetres).
void drawChain(QPainter &painter, const PageScale &mm, const TemplateDocument &document, const Area &area)
{
    const QRectF place = mm.rect(area);
    const auto [layout, numberSize] = chainLayout(painter, mm, document, area);
    painter.save();
    painter.translate(place.topLeft());
    painter.setPen(QPen(Qt::black, mm(0.2)));
    // The cords go first, so that the filled pennants cover them where they meet.
    for (const QLineF &cord : layout.cords)
        painter.drawLine(cord);
    for (qsizetype index = 0; index < layout.pennants.size(); ++index) {
        // Pennant and chain entry share their index, so the layout must not hold more pennants
        // than the chain has entries.
        const int kind = document.chain[static_cast<std::size_t>(index)];
        const QRectF &pennant = layout.pennants[index];
        // Set anew for each pennant, because the number of the one before may have left its text
        // colour in the pen.
        painter.setPen(QPen(Qt::black, mm(0.1)));
        painter.setBrush(document.style.colour(kind));
        painter.drawPolygon(pennantShape(pennant));
        if (layout.numbered) {
            painter.setPen(textColourOn(document.style.colour(kind)));
            painter.drawText(numberPlace(pennant, numberSize), Qt::AlignCenter, QString::number(kind));
        }
    }
    painter.restore();
}

// The cutting list: per kind its tint, name, count and fabric, and the sums; drawn in `area`
// when asked, and how high it is either way.
double cuttingList(QPainter &painter, const PageScale &mm, const TemplateDocument &document,
                   const std::vector<KindCut> &cuts, const Area &area, bool draw)
{
    // Measuring and drawing take the same path through this function, and planFor() reserves the
    // height that the measuring run returns. A step that adds height must add it in both cases, or
    // the drawn list no longer fits its block.
    Lines lines(painter, mm, area.width);
    painter.save();
    painter.translate(mm(area.x), mm(area.y));
    if (draw)
        lines.write(QStringLiteral("Zuschnitt"), 11, true, 7);
    else
        lines.top += 7;
    // The counts end here and the fabric ends at the right edge, 28 mm further on. At a width of
    // 88 mm the counts end at 60.
    const double countRight = area.width - 28;
    const auto row = [&](const QString &name, const QString &count, const QString &fabric, bool bold) {
        painter.setFont(templateFont(10, bold));
        if (!draw) {
            lines.top += lineHeight;
            return;
        }
        const double nameLeft = swatch + 2;
        // The name is cut so that 22 mm stay free for the count in the same line: with counts
        // ending at 60 mm and names starting at 6, it gets 60 - 22 - 6 = 32 mm.
        const QString shown =
            painter.fontMetrics().elidedText(name, Qt::ElideRight, static_cast<int>(mm(countRight - 22 - nameLeft)));
        painter.drawText(mm.rect(nameLeft, lines.top, countRight - nameLeft, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, shown);
        painter.drawText(mm.rect(0, lines.top, countRight, lineHeight), Qt::AlignRight | Qt::AlignVCenter, count);
        painter.drawText(mm.rect(0, lines.top, area.width, lineHeight), Qt::AlignRight | Qt::AlignVCenter, fabric);
        lines.top += lineHeight;
    };
    row(QStringLiteral("Sorte"), QStringLiteral("Wimpel"), QStringLiteral("Stoff"), true);
    for (const KindCut &cut : cuts) {
        // Comes before the row, which moves the running height on to the next line.
        if (draw)
            drawSwatch(painter, mm, 0, lines.top, document.style.colour(cut.kind));
        painter.setPen(Qt::black);
        row(document.style.name(cut.kind), QString::number(cut.count), areaText(cut.fabric), false);
    }
    const int count =
        std::accumulate(cuts.begin(), cuts.end(), 0, [](int sum, const KindCut &cut) { return sum + cut.count; });
    // The start value is 0.0 because its type is the sum's type: with a plain 0 each step would be
    // cut to a whole number.
    const double fabric =
        std::accumulate(cuts.begin(), cuts.end(), 0.0, [](double sum, const KindCut &cut) { return sum + cut.fabric; });
    row(QStringLiteral("Zusammen"), QString::number(count), areaText(fabric), true);
    const TemplateChoice &choice = document.choice;
    painter.setFont(templateFont(8));
    const QString note =
        QStringLiteral("Stoff je Wimpel: das Dreieck, %1 × %2 cm ÷ 2, und %3 cm Nahtzugabe am oberen Rand: %4, ohne "
                       "Verschnitt.")
            .arg(centimetres(choice.width), centimetres(choice.height), centimetres(seamAllowance),
                 areaText(fabricPerPennant(choice)));
    const QRectF room = mm.rect(0, lines.top + 1, area.width, 6 * lineHeight);
    if (draw)
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
    // Measured with the rectangle, flags and 8-point font of the drawing, and before restore()
    // brings the earlier font back.
    const double noteHeight =
        painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note).height();
    painter.restore();
    // Counted from the area's top, with the note's dots turned into millimetres. Two kinds give 7
    // for the title, 4 × 6 for the column heads, kinds and sum, and 1 for the gap: 32 mm plus the
    // note.
    return lines.top + 1 + noteHeight / mm(1);
}

// A square of exactly 10 cm, to check with a ruler that the printer did not scale.
void drawTestSquare(QPainter &painter, const PageScale &mm, double x, double y)
{
    const QRectF square = mm.rect(x, y, testSquareSide, testSquareSide);
    painter.setPen(QPen(Qt::black, mm(0.3)));
    painter.setBrush(QColor(testSquareFill));
    // The pen runs centred on the edge, so the 10 cm lie between the middles of opposite lines.
    painter.drawRect(square);
    painter.setPen(Qt::black);
    painter.setFont(templateFont(12, true));
    const QRectF inside = square.adjusted(mm(6), mm(6), -mm(6), -mm(6));
    painter.drawText(inside, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Prüfquadrat 10 × 10 cm"));
    painter.setFont(templateFont(10));
    // Starts 12 mm below the title's top, which leaves the title its own line.
    painter.drawText(inside.adjusted(0, mm(12), 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Mit dem Lineal nachmessen: Ist es nicht genau 10 cm breit und hoch, hat der "
                                    "Drucker die Seiten verkleinert oder vergrößert. Dann in tatsächlicher Größe "
                                    "drucken, ohne Anpassen an die Seite."));
}

// What the pages after this one hold, and how tiled pennants join.
QStringList pageLines(const TemplateDocument &document)
{
    const TemplateLayout &layout = document.layout;
    // Without parts there are no pennant pages to count, so this one line replaces the others.
    if (layout.parts.empty())
        return {QStringLiteral("Die Seite ist zu klein für die Wimpel: Es wurde nur diese Übersicht gedruckt.")};
    // The page total includes the plan's own pages: 7 pages with 2 of plan leave 5 for the
    // pennants.
    const int pennantPages = layout.pages - layout.planPages;
    QStringList lines{
        layout.planPages == 1
            ? QStringLiteral("%1 Seiten: diese Übersicht und %2 mit den Wimpeln in wahrer Größe.")
                  .arg(layout.pages)
                  .arg(pennantPages)
            : QStringLiteral("%1 Seiten: diese Übersicht auf %2 Seiten und %3 mit den Wimpeln in wahrer Größe.")
                  .arg(layout.pages)
                  .arg(layout.planPages)
                  .arg(pennantPages)};
    if (layout.partsPerPennant() > 1)
        lines << QStringLiteral("Jeder Wimpel ist größer als eine Seite und in %1 Teile geteilt: am gestrichelten "
                                "Strich abschneiden und auf den Nachbarteil legen, bis die Kreuze übereinander "
                                "liegen.")
                     .arg(layout.partsPerPennant());
    return lines;
}

// The title and the lines below it, drawn when asked; how high they are either way.
double heading(QPainter &painter, const PageScale &mm, const TemplateDocument &document, bool draw)
{
    // Like the cutting list, this measures and draws on one path. Its height depends on
    // pageLines(), and so on document.layout as it stands at the call: if the layout changes
    // between measuring and drawing, the lines may differ in number or length.
    const TemplateChoice &choice = document.choice;
    const auto count = static_cast<int>(document.chain.size());
    const std::size_t kinds = cuttingList(choice, document.chain).size();
    const double width = document.printable.width;
    Lines lines(painter, mm, width);
    const auto write = [&](const QString &text, double points, bool bold, double height) {
        if (draw)
            lines.write(text, points, bold, height);
        else
            lines.top += height;
    };
    painter.setPen(Qt::black);
    write(QStringLiteral("Wimpelkette zum Zuschneiden"), 16, true, 9);
    write(QStringLiteral("%1 Wimpel in %2 Sorten, je %3 × %4 cm (Breite × Höhe)")
              .arg(count)
              .arg(kinds)
              .arg(centimetres(choice.width), centimetres(choice.height)),
          10, false, lineHeight);
    write(QStringLiteral("Schnur: %1 (%2 cm zwischen den Wimpeln, %3 cm an jedem Ende)")
              .arg(lengthText(cordLength(choice, count)), centimetres(choice.spacing), centimetres(choice.cordEnd)),
          10, true, lineHeight);
    for (const QString &line : pageLines(document)) {
        painter.setFont(templateFont(10));
        const QRectF room = mm.rect(0, lines.top, width, 3 * lineHeight);
        const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, line);
        if (draw)
            painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        lines.top += used.height() / mm(1) + 1;
    }
    return lines.top;
}

} // namespace

PlanLayout planFor(const TemplateDocument &document, int resolution)
{
    // Measured in the printer's resolution, on a device that shows nothing.
    QImage device(1, 1, QImage::Format_RGB32);
    // Images count dots per metre, and an inch is 0.0254 m: 600 dots per inch become 23622.
    // Without this, the fonts would be measured at the image's default resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(resolution / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&device);
    const PageScale mm(resolution);
    const std::vector<KindCut> cuts = cuttingList(document.choice, document.chain);
    const Extent &printable = document.printable;
    // Given the whole printable area, the chain shows the height it would take if nothing else
    // needed room.
    const PennantLayout chain = chainLayout(painter, mm, document, {0, 0, printable.width, printable.height}).first;
    PlanBlocks blocks;
    blocks.heading = heading(painter, mm, document, false);
    blocks.chainWanted = chain.pennants.isEmpty() ? 0 : chain.pennants.back().bottom() / mm(1);
    // A chain that wants less than 20 mm asks only for that: 12 wanted gives 12 at least, 45
    // wanted gives 20.
    blocks.chainLeast = std::min(blocks.chainWanted, leastChain);
    blocks.legend = legend(painter, mm, document).size().height() / mm(1);
    blocks.cuttingListWidth = listWidth;
    blocks.cuttingList = cuttingList(painter, mm, document, cuts, {0, 0, listWidth, printable.height}, false);
    blocks.testSquare = testSquareSide;
    const PlanLayout plan = layOutPlan(printable, blocks);
    // The pennants fill their block in whole rows: the block shrinks to them, so that the
    // legend stands right below.
    const PennantLayout drawn = chainLayout(painter, mm, document, plan.chain.place).first;
    // The extra hundredth of a millimetre keeps rounding between dots and millimetres from making
    // the block lower than its last row.
    const double drawnHeight = drawn.pennants.isEmpty() ? 0 : drawn.pennants.back().bottom() / mm(1) + 0.01;
    if (drawnHeight >= plan.chain.place.height)
        return plan;
    // With both bounds equal the chain's height is fixed, and the second layout can place the
    // other blocks by it. A block of 45 mm whose rows end at 38 is laid out again at 38.01.
    blocks.chainWanted = blocks.chainLeast = drawnHeight;
    return layOutPlan(printable, blocks);
}

void drawPlanPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document, int page)
{
    beginPage(painter, mm, document, page);
    // The plan must come from planFor() for this same document and resolution, since the blocks
    // are drawn at the places measured there. Blocks can lie on different plan pages, so each is
    // drawn only when its page is the one asked for.
    const PlanLayout &plan = document.plan;
    const std::vector<KindCut> cuts = cuttingList(document.choice, document.chain);
    if (plan.heading.page == page)
        heading(painter, mm, document, true);
    if (plan.chain.page == page && plan.chain.place.height > 0)
        drawChain(painter, mm, document, plan.chain.place);
    if (plan.legend.page == page) {
        painter.save();
        // The legend draws from the painter's origin and was measured over the full printable
        // width, so only its height on the page has to be set.
        painter.translate(0, mm(plan.legend.place.y));
        legend(painter, mm, document).draw(painter, Qt::black, Qt::black, mm(0.15));
        painter.restore();
    }
    if (plan.cuttingList.page == page)
        cuttingList(painter, mm, document, cuts, plan.cuttingList.place, true);
    if (plan.testSquare.page == page)
        drawTestSquare(painter, mm, plan.testSquare.place.x, plan.testSquare.place.y);
}

} // namespace wimpel
