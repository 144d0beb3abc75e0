// The plan page, drawn from the top down; the cutting list and the test square share its
// lower part.
#include "chainfiles/plan_page.h"

#include "bunting/cutting_list.h"
#include "chainfiles/template_page.h"
#include "widgets/pennant_layout.h"

#include <QPainter>

#include <numeric>

namespace wimpel {

namespace {

constexpr double gap = 4;           // mm between the page's blocks
constexpr double lineHeight = 6;    // mm per line of 10-point text
constexpr double swatch = 4;        // mm: a kind's tint in the legend and the list
constexpr double largestDrawn = 12; // mm: the widest pennant of the small chain

// Writes one line at the running height and moves below it.
class Lines {
public:
    Lines(QPainter &painter, const PageScale &mm, double width) : painter(painter), mm(mm), width(width) {}

    void write(const QString &text, double points, bool bold = false, double height = lineHeight)
    {
        painter.setFont(templateFont(points, bold));
        painter.drawText(mm.rect(0, top, width, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        top += height;
    }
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
    painter.drawRect(mm.rect(x, y + (lineHeight - swatch) / 2, swatch, swatch));
}

// The legend's entries, "Sorte 3: 44", each after its tint, wrapped into lines of `width`;
// drawn at `top` when asked, and how high it is either way.
double legend(QPainter &painter, const PageScale &mm, const TemplateDocument &document,
              const std::vector<KindCut> &cuts, double top, bool draw)
{
    painter.setFont(templateFont(10));
    double x = 0;
    double y = top;
    for (const KindCut &cut : cuts) {
        const QString text = QStringLiteral("%1: %2").arg(document.style.name(cut.kind)).arg(cut.count);
        const double textWidth = painter.fontMetrics().horizontalAdvance(text) / mm(1);
        const double entry = swatch + 1.5 + textWidth + 5;
        if (x > 0 && x + entry > document.printable.width) {
            x = 0;
            y += lineHeight;
        }
        if (draw) {
            drawSwatch(painter, mm, x, y, document.style.colour(cut.kind));
            painter.setPen(Qt::black);
            painter.drawText(mm.rect(x + swatch + 1.5, y, textWidth + 1, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             text);
        }
        x += entry;
    }
    return y + lineHeight - top;
}

// The chain as small bunting in its kinds' tints, in `area` (millimetres); the height it
// takes.
double drawChain(QPainter &painter, const PageScale &mm, const TemplateDocument &document, const Area &area)
{
    const QRectF place = mm.rect(area);
    painter.setFont(templateFont(5));
    const QSizeF numberSize(painter.fontMetrics().horizontalAdvance(QStringLiteral("10")),
                            painter.fontMetrics().height());
    const PennantLayout layout =
        layOutPennants(static_cast<int>(document.chain.size()), place.size(), numberSize, mm(largestDrawn));
    painter.save();
    painter.translate(place.topLeft());
    painter.setPen(QPen(Qt::black, mm(0.2)));
    for (const QLineF &cord : layout.cords)
        painter.drawLine(cord);
    for (qsizetype index = 0; index < layout.pennants.size(); ++index) {
        const int kind = document.chain[static_cast<std::size_t>(index)];
        const QRectF &pennant = layout.pennants[index];
        painter.setPen(QPen(Qt::black, mm(0.1)));
        painter.setBrush(document.style.colour(kind));
        painter.drawPolygon(pennantShape(pennant));
        if (layout.numbered)
            painter.drawText(numberPlace(pennant, numberSize), Qt::AlignCenter, QString::number(kind));
    }
    painter.restore();
    return layout.pennants.isEmpty() ? 0 : layout.pennants.back().bottom() / mm(1);
}

// The cutting list: per kind its tint, name, count and fabric, and the sums.
void drawCuttingList(QPainter &painter, const PageScale &mm, const TemplateDocument &document,
                     const std::vector<KindCut> &cuts, const Area &area)
{
    Lines lines(painter, mm, area.width);
    painter.save();
    painter.translate(mm(area.x), mm(area.y));
    lines.write(QStringLiteral("Zuschnitt"), 11, true, 7);
    const double countRight = area.width - 28;
    const auto row = [&](const QString &name, const QString &count, const QString &fabric, bool bold) {
        painter.setFont(templateFont(10, bold));
        const double nameLeft = swatch + 2;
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
        drawSwatch(painter, mm, 0, lines.top, document.style.colour(cut.kind));
        painter.setPen(Qt::black);
        row(document.style.name(cut.kind), QString::number(cut.count), areaText(cut.fabric), false);
    }
    const int count =
        std::accumulate(cuts.begin(), cuts.end(), 0, [](int sum, const KindCut &cut) { return sum + cut.count; });
    const double fabric =
        std::accumulate(cuts.begin(), cuts.end(), 0.0, [](double sum, const KindCut &cut) { return sum + cut.fabric; });
    row(QStringLiteral("Zusammen"), QString::number(count), areaText(fabric), true);
    const TemplateChoice &choice = document.choice;
    painter.setFont(templateFont(8));
    painter.drawText(mm.rect(0, lines.top + 1, area.width, 3 * lineHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Stoff je Wimpel: das Dreieck, %1 × %2 cm ÷ 2, und %3 cm Nahtzugabe am oberen "
                                    "Rand: %4, ohne Verschnitt.")
                         .arg(centimetres(choice.width), centimetres(choice.height), centimetres(seamAllowance),
                              areaText(fabricPerPennant(choice))));
    painter.restore();
}

// A square of exactly 10 cm, to check with a ruler that the printer did not scale.
void drawTestSquare(QPainter &painter, const PageScale &mm, double x, double y)
{
    const QRectF square = mm.rect(x, y, testSquareSide, testSquareSide);
    painter.setPen(QPen(Qt::black, mm(0.3)));
    painter.setBrush(QColor(testSquareFill));
    painter.drawRect(square);
    painter.setPen(Qt::black);
    painter.setFont(templateFont(12, true));
    const QRectF inside = square.adjusted(mm(6), mm(6), -mm(6), -mm(6));
    painter.drawText(inside, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Prüfquadrat 10 × 10 cm"));
    painter.setFont(templateFont(10));
    painter.drawText(inside.adjusted(0, mm(12), 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Mit dem Lineal nachmessen: Ist es nicht genau 10 cm breit und hoch, hat der "
                                    "Drucker die Seiten verkleinert oder vergrößert. Dann in tatsächlicher Größe "
                                    "drucken, ohne Anpassen an die Seite."));
}

// What the pages after this one hold, and how tiled pennants join.
QStringList pageLines(const TemplateDocument &document)
{
    const TemplateLayout &layout = document.layout;
    if (layout.parts.empty())
        return {QStringLiteral("Die Seite ist zu klein für die Wimpel: Es wurde nur diese Übersicht gedruckt.")};
    QStringList lines{QStringLiteral("%1 Seiten: diese Übersicht und %2 mit den Wimpeln in wahrer Größe.")
                          .arg(layout.pages)
                          .arg(layout.pages - 1)};
    if (layout.partsPerPennant() > 1)
        lines << QStringLiteral("Jeder Wimpel ist größer als eine Seite und in %1 Teile geteilt: am gestrichelten "
                                "Strich abschneiden und auf den Nachbarteil legen, bis die Kreuze übereinander "
                                "liegen.")
                     .arg(layout.partsPerPennant());
    return lines;
}

} // namespace

void drawPlanPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document)
{
    beginPage(painter, mm, document, 0);
    const TemplateChoice &choice = document.choice;
    const Extent &printable = document.printable;
    const auto count = static_cast<int>(document.chain.size());
    const std::vector<KindCut> cuts = cuttingList(choice, document.chain);

    painter.setPen(Qt::black);
    Lines lines(painter, mm, printable.width);
    lines.write(QStringLiteral("Wimpelkette zum Zuschneiden"), 16, true, 9);
    lines.write(QStringLiteral("%1 Wimpel in %2 Sorten, je %3 × %4 cm (Breite × Höhe)")
                    .arg(count)
                    .arg(cuts.size())
                    .arg(centimetres(choice.width), centimetres(choice.height)),
                10);
    lines.write(
        QStringLiteral("Schnur: %1 (%2 cm zwischen den Wimpeln, %3 cm an jedem Ende)")
            .arg(lengthText(cordLength(choice, count)), centimetres(choice.spacing), centimetres(choice.cordEnd)),
        10, true);
    for (const QString &line : pageLines(document)) {
        painter.setFont(templateFont(10));
        const QRectF room = mm.rect(0, lines.top, printable.width, 3 * lineHeight);
        const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, line);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        lines.top += used.height() / mm(1) + 1;
    }
    lines.top += gap;

    const double squareTop = printable.height - pageFooter - gap - testSquareSide;
    const double legendHeight = legend(painter, mm, document, cuts, 0, false);
    const double chainHeight = squareTop - gap - legendHeight - gap - lines.top;
    if (chainHeight > lineHeight)
        lines.top += drawChain(painter, mm, document, {0, lines.top, printable.width, chainHeight}) + gap;
    legend(painter, mm, document, cuts, lines.top, true);

    drawCuttingList(painter, mm, document, cuts,
                    {0, squareTop, printable.width - testSquareSide - 2 * gap, testSquareSide});
    drawTestSquare(painter, mm, printable.width - testSquareSide, squareTop);
}

} // namespace wimpel
