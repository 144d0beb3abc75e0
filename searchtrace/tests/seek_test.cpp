// Seeking a step by a checkpoint lands on the state that stepping there arrives at.
#include "searchtrace/tests/trace_stocks.h"
#include "searchtrace/trace_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace wimpel {
namespace {

// Steps back in a row: more than a cursor keeps for stepping back.
constexpr std::int64_t BackRun = 600;

// Steps one cursor from `from` to `to` and seeks another, in random order, to random steps in
// between, each followed by a step back, and last steps it back from `to` for a while.
void expectSeeksMatchSteps(const SearchTrace &trace, SearchKind kind, std::int64_t from, std::int64_t to,
                           std::mt19937_64 &random)
{
    // A chain of one step has no step between to seek: a distribution over none is undefined.
    std::vector<std::int64_t> targets(to > from ? 50 : 0);
    if (to > from) {
        std::uniform_int_distribution<std::int64_t> anywhere(from + 1, to);
        for (std::int64_t &target : targets)
            target = anywhere(random);
    }
    std::sort(targets.begin(), targets.end());
    std::map<std::int64_t, TraceState> stepped;
    TraceCursor stepping(trace, kind);
    for (std::int64_t n = from; n <= to; ++n) {
        const TraceState *state = stepping.at(n);
        ASSERT_NE(state, nullptr) << n;
        if (std::binary_search(targets.begin(), targets.end(), n)
            || std::binary_search(targets.begin(), targets.end(), n + 1) || n + BackRun >= to)
            stepped.emplace(n, *state);
    }
    std::shuffle(targets.begin(), targets.end(), random);
    TraceCursor seeking(trace, kind);
    for (const std::int64_t target : targets) {
        for (const std::int64_t n : {target, target - 1}) {
            const TraceState *state = seeking.at(n);
            ASSERT_NE(state, nullptr) << n;
            ASSERT_EQ(*state, stepped.at(n)) << "step " << n;
        }
    }
    for (std::int64_t n = to; n >= std::max(from, to - BackRun); --n)
        ASSERT_EQ(*seeking.at(n), stepped.at(n)) << "step " << n << " stepping back";
}

class TraceSeek : public testing::TestWithParam<TraceStock> {};

TEST_P(TraceSeek, SeekingAStepGivesTheStateThatSteppingFromZeroReaches)
{
    SearchTrace trace(GetParam().model());
    trace.countPlain({});
    std::mt19937_64 random(25);
    for (const SearchKind kind : {SearchKind::Plain, SearchKind::Pruned}) {
        const std::int64_t last = *trace.stepCount(kind) - 1;
        // Of the start stock's half a billion plain steps, stepping covers the first two million.
        expectSeeksMatchSteps(trace, kind, 0, std::min<std::int64_t>(last, 2'000'000), random);
        TraceCursor cursor(trace, kind);
        EXPECT_EQ(cursor.at(last + 1), nullptr);
        EXPECT_EQ(cursor.at(-1), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Stocks, TraceSeek, testing::ValuesIn(traceStocks()), stockName);

// Anywhere in the start stock's plain search, across the checkpoints' spacing.
TEST(TraceSeek, SeekingMatchesSteppingAcrossCheckpointsOfTheWholeStartStock)
{
    SearchTrace trace(makeStock(startUpStock, 10));
    trace.countPlain({});
    const std::int64_t last = *trace.stepCount(SearchKind::Plain) - 1;
    const std::int64_t span = 3 * trace.checkpoints(SearchKind::Plain).spacing();
    std::mt19937_64 random(172);
    std::uniform_int_distribution<std::int64_t> anywhere(0, last - span);
    for (int run = 0; run < 20; ++run) {
        const std::int64_t from = anywhere(random);
        expectSeeksMatchSteps(trace, SearchKind::Plain, from, from + span, random);
    }
    expectSeeksMatchSteps(trace, SearchKind::Plain, last - span, last, random);
}

// "Run to the next ...": the next step of a kind, and none where the search has no more.
TEST(TraceSeek, NextFindsTheFirstStepOfAKindAfterTheOneGiven)
{
    SearchTrace trace(makeStock({2, 1, 3}, 3));
    trace.countPlain({});
    TraceCursor plain(trace, SearchKind::Plain);
    TraceCursor pruned(trace, SearchKind::Pruned);
    const std::int64_t plainLast = *trace.stepCount(SearchKind::Plain) - 1;
    const std::int64_t prunedLast = *trace.stepCount(SearchKind::Pruned) - 1;
    const std::optional<std::int64_t> firstDeadEnd = plain.next(-1, StepKind::DeadEnd);
    ASSERT_TRUE(firstDeadEnd);
    for (std::int64_t n = 0; n < *firstDeadEnd; ++n)
        EXPECT_NE(plain.at(n)->step.kind, StepKind::DeadEnd);
    EXPECT_EQ(plain.at(*firstDeadEnd)->step.kind, StepKind::DeadEnd);
    const std::optional<std::int64_t> takeBack = plain.next(*firstDeadEnd, {StepKind::Return, StepKind::DeadEnd});
    ASSERT_TRUE(takeBack);
    EXPECT_EQ(plain.at(*takeBack)->step.kind, StepKind::Return);
    EXPECT_EQ(*takeBack, *firstDeadEnd + 1) << "the call that found the dead end returns next";
    EXPECT_EQ(plain.next(-1, StepKind::Complete), plainLast);
    EXPECT_EQ(plain.next(plainLast, StepKind::Complete), std::nullopt);
    EXPECT_EQ(plain.next(-1, StepKind::Cut), std::nullopt);
    EXPECT_EQ(pruned.next(-1, StepKind::DeadEnd), std::nullopt);
    EXPECT_EQ(pruned.next(-1, StepKind::Complete), prunedLast);
    const std::optional<std::int64_t> firstCut = pruned.next(-1, StepKind::Cut);
    ASSERT_TRUE(firstCut);
    EXPECT_EQ(pruned.at(*firstCut)->step.kind, StepKind::Cut);
    EXPECT_EQ(pruned.at(*firstCut)->counters.cuts, 1);
}

} // namespace
} // namespace wimpel
