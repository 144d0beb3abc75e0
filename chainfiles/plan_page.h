// Page 1 of the bunting template, the plan: the chain drawn small with its legend, the
// cord's length, the cutting list per kind, a 10 cm test square and the page count.
#pragma once

#include "bunting/plan_layout.h"

class QPainter;

namespace wimpel {

class PageScale;
struct TemplateDocument;

// Where the plan's blocks go on `document`'s paper, measured for a device of `resolution`
// dots per inch.
PlanLayout planFor(const TemplateDocument &document, int resolution);

// Plan page `page`, from 0.
void drawPlanPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document, int page);

// The test square's side and its fill, by which a reader of the printed page finds it.
constexpr double testSquareSide = 100;
constexpr unsigned testSquareFill = 0xe6e6e6;

} // namespace wimpel
