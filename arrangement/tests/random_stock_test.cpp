// The random stock command press by press, from a generator that is never seeded.
#include "arrangement/random_stock.h"
#include "testing/memory_table.h"
#include "testing/start_up_stock.h"

#include <gtest/gtest.h>

namespace wimpel {
namespace {

using Texts = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so each starts with a generator at the beginning
// of its sequence. Within one test the generator lives on from press to press, and so does the
// table.
struct RandomStockFixture : testing::Test {
    MemoryGrid stockTable{10};
    MemoryCountField countField{"10"};
    RandomGenerator generator;

    // One press with the given count text; returns the counts in row 1. All ten columns are read
    // whatever the count, so a column that the press cleared shows up as an empty text.
    Texts run(const std::string &count)
    {
        countField.setText(count);
        Zufallsbestand(stockTable, countField, generator);
        Texts counts;
        for (int col = 0; col < 10; ++col)
            counts.push_back(stockTable.cell(col, 1));
        return counts;
    }
    Texts header() const
    {
        Texts texts;
        for (int col = 0; col < 10; ++col)
            texts.push_back(stockTable.cell(col, 0));
        return texts;
    }
};

const Texts kinds{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const Texts empty(10);

// The second press goes on where the first stopped: forty draws in a row, ten to a press.
TEST_F(RandomStockFixture, PressesFollowTheNeverSeededSequence)
{
    EXPECT_EQ(run("10"), asTexts(startUpStock));
    EXPECT_EQ(header(), kinds);
    EXPECT_EQ(run("10"), (Texts{"5", "24", "4", "43", "3", "15", "46", "19", "39", "17"}));
    EXPECT_EQ(run("10"), (Texts{"35", "43", "36", "16", "9", "17", "24", "13", "42", "14"}));
    EXPECT_EQ(run("10"), (Texts{"25", "8", "44", "15", "39", "49", "25", "45", "42", "2"}));
}

// Traces which presses use up draws. After the first ten, the press with 3 takes 5, 24, 4; the
// presses with 0, abc and -2 take none, so the next full press starts at 43, the fourth number of
// the second press in the test above.
TEST_F(RandomStockFixture, OnlyFilledColumnsDraw)
{
    run("10");
    EXPECT_EQ(run("3"), (Texts{"5", "24", "4", "", "", "", "", "", "", ""}));
    EXPECT_EQ(run("0"), empty);
    EXPECT_EQ(header(), kinds);
    EXPECT_EQ(run("abc"), empty);
    EXPECT_EQ(run("-2"), empty);
    EXPECT_EQ(run("10"), (Texts{"43", "3", "15", "46", "19", "39", "17", "35", "43", "36"}));
    // Above ten kinds: ten draws, no more.
    EXPECT_EQ(run("1000"), (Texts{"16", "9", "17", "24", "13", "42", "14", "25", "8", "44"}));
}

// Column 5 lies outside the count of 2 and must still be cleared, and the header is written again
// although only two columns draw.
TEST_F(RandomStockFixture, OverwritesWhatTheUserTyped)
{
    stockTable.setCell(5, 1, "typed");
    stockTable.setCell(0, 0, "header");
    run("2");
    EXPECT_EQ(stockTable.cell(5, 1), "");
    EXPECT_EQ(header(), kinds);
}

// The upper bound is exclusive: draw(50) gives 0 to 49.
TEST(RandomGenerator, EveryDrawLiesInItsRange)
{
    RandomGenerator generator;
    for (int i = 0; i < 100'000; ++i) {
        const std::int32_t value = generator.draw(50);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 50);
    }
}

} // namespace
} // namespace wimpel
