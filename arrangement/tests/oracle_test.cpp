// The real search against the plain one: the look-ahead may only skip dead ends, so both
// must find the same first chain.
#include "testing/plain_search.h"
#include "testing/stock_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace wimpel {
namespace {

// Runs both searches on the stock; false when the oracle ran out of calls.
bool agreeWithOracle(const std::vector<std::int32_t> &counts, std::int32_t anzahl, std::int64_t budget)
{
    StockModel oracleModel = makeStock(counts, anzahl);
    PlainSearch oracle{oracleModel, budget};
    TErgebnis expected;
    oracle.Suche(expected.Folge, 1, expected);
    if (oracle.exhausted())
        return false;

    StockModel model = makeStock(counts, anzahl);
    const KindCounts before = model.Bestand;
    TErgebnis actual;
    model.Suche(actual.Folge, 1, actual);

    SCOPED_TRACE(testing::PrintToString(counts) + " Anzahl " + std::to_string(anzahl));
    EXPECT_EQ(actual.Gefunden, expected.Gefunden);
    EXPECT_EQ(model.Bestand, before);
    if (actual.Gefunden && expected.Gefunden) {
        const std::int64_t length = model.pennantsToPlace();
        EXPECT_EQ(chainOf(actual.Folge, length), chainOf(expected.Folge, length));
    }
    return true;
}

TEST(Oracle, AgreesOnEverySmallStock)
{
    // Every stock of four kinds with counts -2 to 3, for every Anzahl from -1 to 5.
    for (int code = 0; code < 6 * 6 * 6 * 6; ++code) {
        std::vector<std::int32_t> counts;
        for (int rest = code, kind = 0; kind < 4; ++kind, rest /= 6)
            counts.push_back(rest % 6 - 2);
        for (std::int32_t anzahl = -1; anzahl <= 5; ++anzahl)
            ASSERT_TRUE(agreeWithOracle(counts, anzahl, 1'000'000));
    }
}

TEST(Oracle, AgreesOnRandomStocksOfUpToTenKinds)
{
    std::mt19937 random(20261222);
    int compared = 0;
    while (compared < 300) {
        const int kinds = std::uniform_int_distribution(1, 10)(random);
        std::uniform_int_distribution<std::int32_t> count(-1, 8);
        std::vector<std::int32_t> counts;
        for (int kind = 0; kind < kinds; ++kind)
            counts.push_back(count(random));
        if (agreeWithOracle(counts, kinds, 200'000))
            ++compared;
    }
}

} // namespace
} // namespace wimpel
