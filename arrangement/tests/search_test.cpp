// The search on stocks whose least chain is known, with the counts restored and the calls counted.
#include "testing/start_up_stock.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace wimpel {
namespace {

struct SearchCase {
    std::vector<std::int32_t> counts;
    std::int32_t anzahl;
    std::optional<std::vector<std::int32_t>> chain; // nothing: no chain
};

void PrintTo(const SearchCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.counts) << " Anzahl " << c.anzahl;
}

class SearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, FindsTheLeastChainAndRestoresTheStock)
{
    const auto &[counts, anzahl, chain] = GetParam();
    StockModel model = makeStock(counts, anzahl);
    const KindCounts before = model.Bestand;
    const std::int64_t length = model.pennantsToPlace();

    TErgebnis ergebnis;
    model.Suche(ergebnis.Folge, 1, ergebnis);

    EXPECT_EQ(model.Bestand, before);
    EXPECT_EQ(model.Anzahl, anzahl);
    ASSERT_EQ(ergebnis.Gefunden, chain.has_value());
    if (chain) {
        EXPECT_EQ(chainOf(ergebnis.Folge, length), *chain);
        EXPECT_EQ(model.searchCalls, length + 1) << "the search entered a dead end";
    } else {
        EXPECT_EQ(model.searchCalls, 1);
    }
}

const std::optional<std::vector<std::int32_t>> none;
using Chain = std::vector<std::int32_t>;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, SearchTest, testing::Values(
    SearchCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, Chain{}},
    SearchCase{{1}, 1, Chain{1}},
    SearchCase{{2}, 1, none},
    SearchCase{{2, 1}, 2, Chain{1, 2, 1}},
    SearchCase{{1, 2}, 2, Chain{2, 1, 2}},
    SearchCase{{3, 1}, 2, none},
    SearchCase{{1, 1, 3}, 3, Chain{3, 1, 3, 2, 3}},
    SearchCase{{2, 2, 2}, 3, Chain{1, 2, 1, 3, 2, 3}},
    SearchCase{{4, 3}, 2, Chain{1, 2, 1, 2, 1, 2, 1}},
    SearchCase{{3, 4}, 2, Chain{2, 1, 2, 1, 2, 1, 2}},
    SearchCase{{1, 1, 1, 1}, 4, Chain{1, 2, 3, 4}},
    SearchCase{{0, 3, 0, 2}, 4, Chain{2, 4, 2, 4, 2}},
    SearchCase{{2, 0, 3}, 3, Chain{3, 1, 3, 1, 3}},
    SearchCase{{1, 1, 5}, 2, Chain{1, 2}},
    SearchCase{{5, 5, 5}, 0, Chain{}},
    SearchCase{{5, 5, 5}, -1, Chain{}},
    SearchCase{{1, -1}, 2, Chain{}},
    SearchCase{{2, -1}, 2, Chain{1}},
    SearchCase{{3, 1, -1}, 3, Chain{1, 2, 1}},
    SearchCase{{1, -2}, 2, none},
    SearchCase{{-1, 0, 0}, 3, none},
    // Above ten kinds in use means all ten.
    SearchCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1000, Chain{10}},
    // Sums formed in 64 bits: a 32-bit sum would wrap to 0 and report the empty chain.
    SearchCase{{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()}, 2, none},
    SearchCase{{std::numeric_limits<std::int32_t>::max(), 1, std::numeric_limits<std::int32_t>::min(), 1}, 4,
               Chain{1}}));
// clang-format on

TEST(Search, StartUpStockGivesItsKnownChain)
{
    StockModel model = makeStock(startUpStock, 10);
    TErgebnis ergebnis;
    model.Suche(ergebnis.Folge, 1, ergebnis);

    ASSERT_TRUE(ergebnis.Gefunden);
    EXPECT_EQ(chainOf(ergebnis.Folge, 172), startUpChain());
    EXPECT_EQ(model.searchCalls, 173);
}

// A search that must not start: it returns from its one call with nothing found, Folge as
// it was and the stock restored.
struct RefusedStart {
    std::vector<std::int32_t> counts;
    std::int32_t tiefe;
};

void PrintTo(const RefusedStart &c, std::ostream *out)
{
    *out << testing::PrintToString(c.counts) << " Tiefe " << c.tiefe;
}

class RefusedStartTest : public testing::TestWithParam<RefusedStart> {};

TEST_P(RefusedStartTest, OneCallWritesNothing)
{
    const auto &[counts, tiefe] = GetParam();
    StockModel model = makeStock(counts, static_cast<std::int32_t>(counts.size()));
    const KindCounts before = model.Bestand;
    TErgebnis ergebnis;
    ergebnis.Folge.values.fill(7);
    const KindSequence untouched = ergebnis.Folge;

    model.Suche(ergebnis.Folge, tiefe, ergebnis);

    EXPECT_FALSE(ergebnis.Gefunden);
    EXPECT_EQ(ergebnis.Folge, untouched);
    EXPECT_EQ(model.Bestand, before);
    EXPECT_EQ(model.searchCalls, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Starts, RefusedStartTest, testing::Values(
    // 501 pennants have a chain, but Folge holds 500 positions.
    RefusedStart{{251, 250}, 1},
    // A stock far below zero passes the length check; the position itself must stop it.
    RefusedStart{{1, -201}, PositionCount + 100},
    // Positions count from 1: a stock with a chain is not searched from 0 or below.
    RefusedStart{{2, 1}, 0},
    RefusedStart{{2, 1}, -1},
    RefusedStart{{2, 1}, std::numeric_limits<std::int32_t>::min()}));
// clang-format on

TEST(Search, ChainBeyondTheLastPositionExists)
{
    EXPECT_TRUE(makeStock({251, 250}, 2).chainExists());
}

} // namespace
} // namespace wimpel
