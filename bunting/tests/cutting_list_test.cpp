// The cord and the fabric of a chain's bunting.
#include "bunting/cutting_list.h"

#include <gtest/gtest.h>

using namespace wimpel;

namespace {

// 7 × 20 cm + 6 × 2 cm + 2 × 50 cm; one pennant has no spacing, none no cord.
TEST(CuttingList, CordLength)
{
    const TemplateChoice choice;
    EXPECT_DOUBLE_EQ(cordLength(choice, 7), 1400 + 120 + 1000);
    EXPECT_DOUBLE_EQ(cordLength(choice, 1), 200 + 1000);
    EXPECT_DOUBLE_EQ(cordLength(choice, 0), 0);
}

// 20 × 25 / 2 cm² of triangle and 20 × 1 cm² of seam band per pennant, per kind in the
// chain, ascending; a kind that the chain lacks is not listed.
TEST(CuttingList, FabricPerKind)
{
    const TemplateChoice choice;
    EXPECT_DOUBLE_EQ(fabricPerPennant(choice), 25000 + 2000);
    const std::vector<KindCut> expected{{1, 3, 3 * 27000.0}, {2, 2, 2 * 27000.0}, {4, 1, 27000.0}};
    EXPECT_EQ(cuttingList(choice, {1, 2, 1, 4, 1, 2}), expected);
}

} // namespace
