// What every page of the bunting template shares: the document it belongs to, German
// numbers, a white ground and the page number at the foot.
#pragma once

#include "bunting/plan_layout.h"
#include "bunting/template_layout.h"
#include "chainfiles/page_scale.h"
#include "widgets/kind_style.h"

#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace wimpel {

// A chain's template laid out for one paper.
struct TemplateDocument {
    std::vector<std::int32_t> chain;
    TemplateChoice choice;
    KindStyle style;
    Extent printable; // millimetres
    TemplateLayout layout;
    PlanLayout plan;
};

// Numbers as a German reader writes them: "38,82 m" or "85 cm", "1,19 m²" or "8.100 cm²",
// and centimetres alone, "20" or "20,5".
QString lengthText(double mm);
QString areaText(double squareMm);
QString centimetres(double mm);

QFont templateFont(double points, bool bold = false);

// The page's white ground, and "Seite 3 von 12" at the foot of its printable area.
void beginPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document, int page);

// A pennant's triangle in its rectangle: the top edge, the tip in the lower edge's middle.
QPolygonF pennantShape(const QRectF &rect);

} // namespace wimpel
