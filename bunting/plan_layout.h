// Where the plan's blocks go: the heading, the chain drawn small, its legend, the cutting
// list and the 10 cm test square, from the top down, on as many plan pages as the paper
// needs. On wide paper the cutting list and the square stand side by side; on narrow paper
// the square goes below the list. A block that does not fit below the one before it starts
// the next plan page. All lengths are millimetres; a page's printable area has its top-left
// corner at 0, 0, and the page number's footer at its foot stays free.
#pragma once

#include "bunting/template_layout.h"

namespace wimpel {

constexpr double planGap = 4; // between two blocks

// How much room each block takes, as measured in the printer's fonts.
struct PlanBlocks {
    double heading = 0;          // the title and the lines below it
    double chainWanted = 0;      // the small chain at its largest
    double chainLeast = 0;       // and at its smallest still worth drawing
    double legend = 0;           // at the page's width
    double cuttingList = 0;      // at the list's least width
    double cuttingListWidth = 0; // its least width
    double testSquare = 100;
};

struct PlacedBlock {
    int page = 0; // 0 for page 1
    Area place;
};

struct PlanLayout {
    int pages = 1;
    PlacedBlock heading;
    PlacedBlock chain;
    PlacedBlock legend;
    PlacedBlock cuttingList;
    PlacedBlock testSquare;
};

PlanLayout layOutPlan(Extent printable, const PlanBlocks &blocks);

} // namespace wimpel
