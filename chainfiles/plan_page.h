// Page 1 of the bunting template, the plan: the chain drawn small with its legend, the
// cord's length, the cutting list per kind, a 10 cm test square and the page count.
#pragma once

class QPainter;

namespace wimpel {

class PageScale;
struct TemplateDocument;

void drawPlanPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document);

// The test square's side and its fill, by which a reader of the printed page finds it.
constexpr double testSquareSide = 100;
constexpr unsigned testSquareFill = 0xe6e6e6;

} // namespace wimpel
