// The comparison: the pruned calls and the cuts' subtrees add up to the plain search, on any
// number of threads, and each cut's subtree begins where the plain search places its kind.
#include "searchtrace/tests/recorded_search.h"
#include "searchtrace/tests/trace_stocks.h"
#include "searchtrace/trace_cursor.h"

#include <gtest/gtest.h>

#include <numeric>

namespace wimpel {
namespace {

// Counts the plain search in full, runs the comparison on the same trace and demands that calls,
// steps and totals per depth agree exactly. A shared helper turns the cuts into a list of subtree
// sizes and fails for a cut that was not fully counted, so a sum cannot hide a missing part. Two
// cursors then match the two searches at the cuts, and the small stocks are held against the
// recursive recording.
std::vector<std::int64_t> subtreeSizes(const Comparison &comparison)
{
    std::vector<std::int64_t> sizes;
    for (const CutSubtree &cut : comparison.cuts) {
        EXPECT_TRUE(cut.counted);
        sizes.push_back(cut.plainCalls);
    }
    return sizes;
}

class TraceComparison : public testing::TestWithParam<TraceStock> {};

TEST_P(TraceComparison, PrunedCallsAndCutSubtreesAddUpToThePlainSearch)
{
    SearchTrace trace(GetParam().model());
    // The plain count comes first because a cursor gives null for a step not yet counted, and the
    // loop below looks up each cut's plain step.
    const RunResult plain = trace.countPlain({});
    ASSERT_EQ(trace.compare({}, 4).status, RunStatus::Complete);
    const Comparison comparison = trace.comparison();
    const std::vector<std::int64_t> sizes = subtreeSizes(comparison);
    EXPECT_EQ(comparison.prunedCalls + std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0}), plain.calls);
    EXPECT_EQ(comparison.plainCalls, plain.calls);
    EXPECT_EQ(comparison.plainSteps, trace.stepsCounted(SearchKind::Plain));
    EXPECT_EQ(
        std::accumulate(comparison.plainCallsPerDepth.begin(), comparison.plainCallsPerDepth.end(), std::int64_t{0}),
        plain.calls);

    TraceCursor pruned(trace, SearchKind::Pruned);
    TraceCursor plainCursor(trace, SearchKind::Plain);
    for (const CutSubtree &cut : comparison.cuts) {
        const TraceState prunedState = *pruned.at(cut.prunedStep);
        ASSERT_TRUE(cut.plainStep);
        const TraceState *plainState = plainCursor.at(*cut.plainStep);
        ASSERT_NE(plainState, nullptr);
        EXPECT_EQ(plainState->step.kind, StepKind::Placed);
        EXPECT_EQ(plainState->step.depth, cut.depth);
        EXPECT_EQ(plainState->step.pennantKind, cut.kind);
        // Index 0 of the chain holds no pennant, so this compares positions 1 to depth - 1.
        // Position depth is left out: the plain search has just placed the cut kind there, the
        // pruned search has not.
        EXPECT_TRUE(
            std::equal(prunedState.chain.begin(), prunedState.chain.begin() + cut.depth, plainState->chain.begin()));
    }
    const TraceState *last = pruned.at(*trace.stepCount(SearchKind::Pruned) - 1);
    // By the last step all cuts are made, so the running saving equals the whole difference.
    EXPECT_EQ(last->counters.plainCallsSaved, plain.calls - comparison.prunedCalls);
    EXPECT_EQ(last->counters.cuts, static_cast<std::int64_t>(comparison.cuts.size()));

    // One thread must give the same sizes, in the same order of cuts, as four did.
    trace.compare({}, 1);
    EXPECT_EQ(subtreeSizes(trace.comparison()), sizes);
}

INSTANTIATE_TEST_SUITE_P(Stocks, TraceComparison, testing::ValuesIn(traceStocks()), stockName);

class SmallTraceComparison : public testing::TestWithParam<TraceStock> {};

TEST_P(SmallTraceComparison, PlainCallsPerDepthAreTheRecursiveRecordings)
{
    SearchTrace trace(GetParam().model());
    trace.compare({});
    const Comparison comparison = trace.comparison();
    std::vector<std::int64_t> perDepth = recordSearch(GetParam().model(), SearchKind::Plain).callsPerDepth;
    // Depth 1 has at least the first call, so the trimming stops before the vector is empty.
    while (perDepth.back() == 0)
        perDepth.pop_back();
    EXPECT_EQ(comparison.plainCallsPerDepth, perDepth);
}

INSTANTIATE_TEST_SUITE_P(Stocks, SmallTraceComparison, testing::ValuesIn(smallTraceStocks()), stockName);

struct KnownComparison {
    std::vector<std::int32_t> counts;
    std::int32_t anzahl;
    std::int64_t prunedCalls;
    std::int64_t plainCalls;
};

TEST(TraceComparison, StartStockAndTwoOneThreeSaveWhatThePlainSearchSpends)
{
    // The pruned calls are the pennants plus one: 2 + 1 + 3 gives 7. Of the plain search's 15
    // calls, 8 are left for the cuts' subtrees.
    for (const KnownComparison &known :
         {KnownComparison{startUpStock, 10, 173, 41'531'757}, KnownComparison{{2, 1, 3}, 3, 7, 15}}) {
        SearchTrace trace(makeStock(known.counts, known.anzahl));
        trace.compare({});
        const Comparison comparison = trace.comparison();
        EXPECT_EQ(comparison.prunedCalls, known.prunedCalls);
        EXPECT_EQ(comparison.plainCalls, known.plainCalls);
        EXPECT_EQ(trace.stepCount(SearchKind::Plain), comparison.plainSteps)
            << "known without counting the plain search";
    }
}

} // namespace
} // namespace wimpel
