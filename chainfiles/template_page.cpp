// The template's shared pieces: numbers, ground and page number.
#include "chainfiles/template_page.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

namespace wimpel {

namespace {

QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

} // namespace

QString lengthText(double mm)
{
    // The limit is tested before rounding: 1000 mm gives "1,00 m", but 999.8 mm still goes to
    // centimetres() and gives "100 cm".
    if (mm >= 1000)
        return german().toString(mm / 1000, 'f', 2) + QStringLiteral(" m");
    return centimetres(mm) + QStringLiteral(" cm");
}

QString areaText(double squareMm)
{
    const double squareCm = squareMm / 100;
    if (squareCm >= 10000)
        return german().toString(squareCm / 10000, 'f', 2) + QStringLiteral(" m²");
    // Whole square centimetres, with the locale's dot between thousands: 810000 mm² gives "8.100
    // cm²".
    return german().toString(static_cast<qint64>(std::lround(squareCm))) + QStringLiteral(" cm²");
}

QString centimetres(double mm)
{
    // Rounding to whole millimetres first lets the remainder decide on the decimal: 200.3 becomes
    // 200 and prints "20", not "20,0", while 204.6 becomes 205 and prints "20,5".
    const double wholeMm = std::round(mm);
    return german().toString(wholeMm / 10, 'f', std::fmod(wholeMm, 10) == 0 ? 0 : 1);
}

QFont templateFont(double points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Pages count from 0 and are shown from 1. The ground has to be painted before anything else on
// the page, or it would cover it; the black pen and the 9 point font stay set afterwards.
void beginPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document, int page)
{
    const Extent &printable = document.printable;
    painter.fillRect(mm.rect(0, 0, printable.width, printable.height), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(templateFont(9));
    painter.drawText(mm.rect(0, printable.height - pageFooter, printable.width, pageFooter),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Seite %1 von %2").arg(page + 1).arg(document.layout.pages));
}

QPolygonF pennantShape(const QRectF &rect)
{
    return QPolygonF({rect.topLeft(), rect.topRight(), QPointF(rect.center().x(), rect.bottom())});
}

} // namespace wimpel
