// The plan's blocks, stacked down the pages.
#include "bunting/plan_layout.h"

#include <algorithm>
#include <vector>

namespace wimpel {

namespace {

// The running place below the last block, on the last plan page.
class Stack {
public:
    explicit Stack(double bottom) : bottom(bottom) {}

    // A block of `height` below the last, or at the top of the next page when it would reach
    // into the footer; one taller than a page stands alone on its page.
    PlacedBlock place(double x, double width, double height)
    {
        if (top > 0 && top + height > bottom) {
            ++page;
            top = 0;
        }
        PlacedBlock block{page, {x, top, width, height}};
        top += height + planGap;
        return block;
    }
    double room() const { return bottom - top; }

    int page = 0;
    double top = 0;

private:
    double bottom;
};

} // namespace

PlanLayout layOutPlan(Extent printable, const PlanBlocks &blocks)
{
    const double width = printable.width;
    const double bottom = printable.height - pageFooter - planGap;
    const bool sideBySide = blocks.cuttingListWidth + 2 * planGap + blocks.testSquare <= width;
    const double lowerHeight =
        sideBySide ? std::max(blocks.cuttingList, blocks.testSquare) : blocks.cuttingList + planGap + blocks.testSquare;

    PlanLayout plan;
    Stack stack(bottom);
    plan.heading = stack.place(0, width, blocks.heading);
    // The chain grows from its least height into what the page holds beside the blocks below
    // it that fit there too, up to its largest.
    double below = blocks.legend;
    const std::vector<double> lower =
        sideBySide ? std::vector{lowerHeight} : std::vector{blocks.cuttingList, blocks.testSquare};
    for (const double height : lower) {
        if (blocks.chainLeast + planGap + below + planGap + height > stack.room())
            break;
        below += planGap + height;
    }
    const double chain =
        std::clamp(stack.room() - below - planGap, blocks.chainLeast, std::max(blocks.chainLeast, blocks.chainWanted));
    plan.chain = stack.place(0, width, chain);
    plan.legend = stack.place(0, width, blocks.legend);
    if (sideBySide) {
        const PlacedBlock both = stack.place(0, width, lowerHeight);
        plan.cuttingList = {both.page, {0, both.place.y, width - blocks.testSquare - 2 * planGap, blocks.cuttingList}};
        plan.testSquare = {both.page, {width - blocks.testSquare, both.place.y, blocks.testSquare, blocks.testSquare}};
    } else {
        plan.cuttingList = stack.place(0, width, blocks.cuttingList);
        plan.testSquare = stack.place(0, blocks.testSquare, blocks.testSquare);
    }
    plan.pages = stack.page + 1;
    return plan;
}

} // namespace wimpel
