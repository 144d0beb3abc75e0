// The trace's steps against the oracle and against a recursive recording of both searches.
#include "arrangement/exceptions.h"
#include "searchtrace/search_trace.h"
#include "searchtrace/tests/recorded_search.h"
#include "searchtrace/tests/trace_stocks.h"
#include "searchtrace/trace_cursor.h"
#include "testing/memory_table.h"
#include "testing/plain_search.h"

#include <gtest/gtest.h>

namespace wimpel {
namespace {

// Checks the trace at two grains: for all the stocks, the calls and the chain at the last step
// against a separate recursive search, and for the small stocks each single step against the
// recording. The plain search has to be counted to its end before its last step can be asked for,
// while the pruned one can be read at once. The last test covers how a stock is taken from tables
// and when it is refused.
class TraceSteps : public testing::TestWithParam<TraceStock> {};

// Position 1 is at index 1, so the chain starts one past begin(), and chainLength leaves out
// whatever lies behind it.
std::vector<std::int32_t> chainAt(const TraceState &state)
{
    return {state.chain.begin() + 1, state.chain.begin() + 1 + state.chainLength};
}

TEST_P(TraceSteps, PlainSearchMakesTheOraclesCallsAndFindsItsChain)
{
    StockModel oracleModel = GetParam().model();
    PlainSearch oracle{oracleModel, 1'000'000'000};
    TErgebnis ergebnis;
    oracle.Suche(ergebnis.Folge, 1, ergebnis);

    SearchTrace trace(GetParam().model());
    const RunResult result = trace.countPlain({});
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(result.calls, oracle.calls);
    TraceCursor cursor(trace, SearchKind::Plain);
    const TraceState *last = cursor.at(*trace.stepCount(SearchKind::Plain) - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->counters.calls, oracle.calls);
    // Without a chain the search ends with the return or dead end of its first call, so the kind
    // of the last step tells whether one was found.
    EXPECT_EQ(last->step.kind == StepKind::Complete, ergebnis.Gefunden);
    EXPECT_EQ(trace.chainFound(), ergebnis.Gefunden);
    if (ergebnis.Gefunden) {
        EXPECT_EQ(chainAt(*last), chainOf(ergebnis.Folge, oracleModel.pennantsToPlace()));
    }
}

// Suche promises S + 1 calls when a chain exists and one when none does, and its chain.
TEST_P(TraceSteps, PrunedSearchMakesTheCoresCallsAndFindsItsChain)
{
    StockModel core = GetParam().model();
    TErgebnis ergebnis;
    core.Suche(ergebnis.Folge, 1, ergebnis);

    SearchTrace trace(GetParam().model());
    TraceCursor cursor(trace, SearchKind::Pruned);
    const TraceState *last = cursor.at(*trace.stepCount(SearchKind::Pruned) - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->counters.calls, core.searchCalls);
    // For {2, 1, 3} that is 6 + 1 = 7 calls; for {5, 1, 1} the first call cuts all three kinds and
    // is itself the one dead end.
    EXPECT_EQ(last->counters.calls, ergebnis.Gefunden ? core.pennantsToPlace() + 1 : 1);
    EXPECT_EQ(last->counters.deadEnds, ergebnis.Gefunden ? 0 : 1);
    if (ergebnis.Gefunden) {
        EXPECT_EQ(chainAt(*last), chainOf(ergebnis.Folge, core.pennantsToPlace()));
    }
}

INSTANTIATE_TEST_SUITE_P(Stocks, TraceSteps, testing::ValuesIn(traceStocks()), stockName);

class SmallTraceSteps : public testing::TestWithParam<TraceStock> {};

TEST_P(SmallTraceSteps, EveryStepIsTheRecursiveRecordingsStep)
{
    SearchTrace trace(GetParam().model());
    trace.countPlain({});
    for (const SearchKind kind : {SearchKind::Plain, SearchKind::Pruned}) {
        const RecordedSearch recorded = recordSearch(GetParam().model(), kind);
        ASSERT_EQ(trace.stepCount(kind), static_cast<std::int64_t>(recorded.steps.size()));
        TraceCursor cursor(trace, kind);
        for (const Step &expected : recorded.steps) {
            Step step = cursor.at(expected.number)->step;
            // The recording does not fill in the numbers of a cut, so they are cleared before
            // comparing.
            step.cut = {};
            ASSERT_EQ(step, expected) << "step " << expected.number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stocks, SmallTraceSteps, testing::ValuesIn(smallTraceStocks()), stockName);

// The replay takes the stock as LiesBestand reads it and refuses one too long for Folge.
TEST(TraceStock, ReadsTheTablesAndRefusesMoreThanFiveHundredPennants)
{
    MemoryGrid table(10);
    table.setCell(0, 1, "250");
    table.setCell(1, 1, "250");
    table.setCell(2, 1, "-5");
    table.setCell(3, 1, "1");
    const SearchTrace taken(table, MemoryCountField("3"));
    EXPECT_EQ(taken.stock().Anzahl, 3);
    // The fourth count is kept although only three kinds are in use, so the expected stock has it
    // too.
    EXPECT_EQ(taken.stock().Bestand, makeStock({250, 250, -5, 1}, 3).Bestand);
    try {
        // With four kinds in use the positive counts are 250 + 250 + 1 = 501. The -5 is not set
        // off against them: the sum of all four, 496, would be within the limit.
        const SearchTrace refused(table, MemoryCountField("4"));
        FAIL() << "a stock of 501 positive pennants was taken";
    } catch (const ETooManyPennants &refusal) {
        EXPECT_EQ(refusal.message(), "Zu viele Wimpel: eine Kette hat höchstens 500 Plätze");
    }
}

} // namespace
} // namespace wimpel
