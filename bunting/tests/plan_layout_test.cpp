// The plan's blocks on every paper of the print dialog, A5, A4 and Letter, upright and
// across, within margins of 5 mm, for a plan of one kind and one of ten with a long
// heading: each block inside its page above the footer, none over another, in their
// order, and the plan pages that it takes.
#include "bunting/plan_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace wimpel;

namespace {

// Blocks as the printer's fonts measure them: a chain of 6 with three kinds, and one of 500
// with ten kinds whose pennants are tiled, which adds a line to the heading, and whose
// legend takes three lines.
const PlanBlocks small{26, 14.4, 14.4, 6, 45, 88, 100};
const PlanBlocks large{36, 230, 20, 18, 93, 88, 100};

struct PlanCase {
    const char *paper;
    Extent printable;
    std::array<int, 2> pages; // for the small plan and the large
};

bool overlap(const Area &a, const Area &b)
{
    constexpr double edge = 1e-6;
    return a.x + a.width > b.x + edge && b.x + b.width > a.x + edge && a.y + a.height > b.y + edge
        && b.y + b.height > a.y + edge;
}

class PlanLayoutTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanLayoutTest, BlocksStandApartOnTheirPages)
{
    const PlanCase &row = GetParam();
    for (std::size_t size = 0; size < 2; ++size) {
        const PlanBlocks &blocks = size == 0 ? small : large;
        SCOPED_TRACE(size == 0 ? "small plan" : "large plan");
        const PlanLayout plan = layOutPlan(row.printable, blocks);
        EXPECT_EQ(plan.pages, row.pages[size]);
        const std::vector<std::pair<const char *, PlacedBlock>> placed{{"heading", plan.heading},
                                                                       {"chain", plan.chain},
                                                                       {"legend", plan.legend},
                                                                       {"cutting list", plan.cuttingList},
                                                                       {"test square", plan.testSquare}};
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const auto &[name, block] = placed[i];
            SCOPED_TRACE(name);
            EXPECT_GE(block.page, i == 0 ? 0 : placed[i - 1].second.page);
            EXPECT_LT(block.page, plan.pages);
            EXPECT_GE(block.place.x, 0);
            EXPECT_GE(block.place.y, 0);
            EXPECT_LE(block.place.x + block.place.width, row.printable.width + 1e-9);
            EXPECT_LE(block.place.y + block.place.height, row.printable.height - pageFooter + 1e-9);
            for (std::size_t j = 0; j < i; ++j) {
                const bool samePage = placed[j].second.page == block.page;
                EXPECT_FALSE(samePage && overlap(block.place, placed[j].second.place))
                    << "over the " << placed[j].first;
            }
        }
        EXPECT_GE(plan.chain.place.height, blocks.chainLeast);
        EXPECT_LE(plan.chain.place.height, blocks.chainWanted);
        EXPECT_GE(plan.cuttingList.place.width, blocks.cuttingListWidth);
        EXPECT_DOUBLE_EQ(plan.cuttingList.place.height, blocks.cuttingList);
        EXPECT_DOUBLE_EQ(plan.testSquare.place.width, blocks.testSquare);
        EXPECT_DOUBLE_EQ(plan.testSquare.place.height, blocks.testSquare);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Papers, PlanLayoutTest, testing::Values(
    PlanCase{"A5 hoch", {138, 200}, {2, 2}},
    PlanCase{"A5 quer", {200, 138}, {2, 2}},
    PlanCase{"A4 hoch", {200, 287}, {1, 1}},
    PlanCase{"A4 quer", {287, 200}, {1, 1}},
    PlanCase{"Letter hoch", {205.9, 269.4}, {1, 1}},
    PlanCase{"Letter quer", {269.4, 205.9}, {1, 1}}),
    [](const testing::TestParamInfo<PlanCase> &info) {
        std::string name = info.param.paper;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
// clang-format on

// Where the page holds it all, the chain takes what the page has left, up to its largest.
TEST(PlanLayout, ChainGrowsIntoTheRoomLeft)
{
    const PlanLayout roomy = layOutPlan({287, 200}, large);
    // 200 - 8 - 4 below, the heading and three gaps, the legend and the square.
    EXPECT_DOUBLE_EQ(roomy.chain.place.height, 188 - 36 - 3 * planGap - 18 - 100);
    const PlanLayout tall = layOutPlan({200, 600}, large);
    EXPECT_DOUBLE_EQ(tall.chain.place.height, large.chainWanted);
}

} // namespace
