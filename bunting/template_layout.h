// Where the pennants of a printed template go: the first pages hold the plan, every page
// after them pennants at their real size. A pennant larger than a page's printable area is
// cut into equal parts that overlap by `tileOverlap`, in columns and rows; each part goes on
// a page of its own or, when the planner wants as many as fit, into the next free cell of a
// grid of equal cells that touch, as the triangles meet only at their top corners. All
// lengths are millimetres; a page's printable area has its top-left corner at 0, 0.
#pragma once

#include "bunting/template_choice.h"

#include <vector>

namespace wimpel {

constexpr double tileOverlap = 10;
// Below the pennants, at the foot of every page, the page number stands.
constexpr double pageFooter = 8;

struct Extent {
    double width = 0;
    double height = 0;
};

struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct TemplatePart {
    int pennant = 0; // 0 for the first of the chain
    int part = 0;    // 0 to partsPerPennant - 1, row by row
    int page = 0;    // 0 for page 1, the plan
    Area place;      // on its page's printable area
    Area piece;      // of the pennant's rectangle, its top-left corner at 0, 0
};

struct TemplateLayout {
    int pages = 1;     // the plan and the pennants' pages
    int planPages = 1; // the plan's, before the pennants'
    int partColumns = 1;
    int partRows = 1;
    int partsPerPennant() const { return partColumns * partRows; }
    // Every part of every pennant, pennant by pennant, in page order.
    std::vector<TemplatePart> parts;
};

// The template of `count` pennants of size `pennant` on pages whose printable area is
// `printable`, one part a page or as many as fit, after `planPages` pages of the plan. An
// area too small for one 2 cm part beside the overlap gets the plan alone.
TemplateLayout layOutTemplate(Extent pennant, Extent printable, int count, PennantsPerPage perPage, int planPages = 1);

} // namespace wimpel
