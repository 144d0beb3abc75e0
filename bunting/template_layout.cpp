// The template's pages: the parts of a pennant, and the cells of a page that they fill.
#include "bunting/template_layout.h"

#include <algorithm>
#include <cmath>

namespace wimpel {

namespace {

// Lengths within a micrometre count as equal: a 20 cm pennant fits a 20 cm wide area.
constexpr double slack = 1e-3;
// The smallest part worth printing beside the overlap.
constexpr double smallestPart = 20;

// How many equal parts, overlapping by tileOverlap, cover `length` within `room` each.
int partsAlong(double length, double room)
{
    if (length <= room + slack)
        return 1;
    return static_cast<int>(std::ceil((length - tileOverlap) / (room - tileOverlap) - slack));
}

// Where part `index` of `parts` begins along `length`, and how long each is.
double partStart(double length, int parts, int index)
{
    const double step = (length - tileOverlap) / parts;
    return index * step;
}

double partLength(double length, int parts)
{
    return parts == 1 ? length : (length - tileOverlap) / parts + tileOverlap;
}

// How many cells of `cell` fit along `room`; at least one.
int cellsAlong(double cell, double room, PennantsPerPage perPage)
{
    if (perPage == PennantsPerPage::One)
        return 1;
    return std::max(1, static_cast<int>(std::floor(room / cell + slack)));
}

} // namespace

TemplateLayout layOutTemplate(Extent pennant, Extent printable, int count, PennantsPerPage perPage, int planPages)
{
    TemplateLayout layout;
    layout.pages = layout.planPages = planPages;
    const Extent room{printable.width, printable.height - pageFooter};
    if (count <= 0 || room.width < smallestPart + tileOverlap || room.height < smallestPart + tileOverlap)
        return layout;
    layout.partColumns = partsAlong(pennant.width, room.width);
    layout.partRows = partsAlong(pennant.height, room.height);
    const Extent part{partLength(pennant.width, layout.partColumns), partLength(pennant.height, layout.partRows)};
    const int cellColumns = cellsAlong(part.width, room.width, perPage);
    const int cellRows = cellsAlong(part.height, room.height, perPage);
    const int cellsPerPage = cellColumns * cellRows;

    int cell = 0;
    for (int index = 0; index < count; ++index) {
        for (int row = 0; row < layout.partRows; ++row) {
            for (int column = 0; column < layout.partColumns; ++column, ++cell) {
                const int onPage = cell % cellsPerPage;
                const Area place{(onPage % cellColumns) * part.width, (onPage / cellColumns) * part.height, part.width,
                                 part.height};
                const Area piece{partStart(pennant.width, layout.partColumns, column),
                                 partStart(pennant.height, layout.partRows, row), part.width, part.height};
                layout.parts.push_back(
                    {index, row * layout.partColumns + column, planPages + cell / cellsPerPage, place, piece});
            }
        }
    }
    layout.pages = planPages + (cell + cellsPerPage - 1) / cellsPerPage;
    return layout;
}

} // namespace wimpel
