// The budget and the stop request of the whole runs, and reading while a worker counts.
#include "searchtrace/tests/trace_stocks.h"
#include "searchtrace/trace_cursor.h"
#include "testing/drawn_stock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace wimpel {
namespace {

// The second stock that "Zufall" draws: more than three billion plain calls.
StockModel longStock()
{
    return makeStock(drawnStock(2), 10);
}

// Waits for the condition, at most for the bound, and says whether it came.
template <typename Condition> bool waitFor(Condition condition, std::chrono::seconds bound = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(TraceBudget, PastTheBudgetTheCountSaysMoreThanAndSeekingStaysWithinIt)
{
    SearchTrace trace(makeStock(startUpStock, 10));
    RunControl control;
    control.callBudget = 1'000'000;
    const RunResult plain = trace.countPlain(control);
    EXPECT_EQ(plain.status, RunStatus::OverBudget);
    EXPECT_EQ(callCountText(plain), "mehr als 1000000 Aufrufe");
    EXPECT_EQ(trace.stepCount(SearchKind::Plain), std::nullopt);
    const std::int64_t counted = trace.stepsCounted(SearchKind::Plain);
    TraceCursor cursor(trace, SearchKind::Plain);
    ASSERT_NE(cursor.at(counted - 1), nullptr);
    // The last step counted places the kind whose call would pass the budget.
    EXPECT_EQ(cursor.at(counted - 1)->step.kind, StepKind::Placed);
    EXPECT_EQ(cursor.at(counted - 1)->counters.calls, control.callBudget + 1);
    EXPECT_EQ(cursor.at(counted), nullptr);

    const RunResult comparison = trace.compare(control);
    EXPECT_EQ(comparison.status, RunStatus::OverBudget);
    EXPECT_EQ(callCountText(comparison), "mehr als 1000000 Aufrufe");
    EXPECT_EQ(trace.comparison().plainCalls, std::nullopt);

    // A later count with more budget goes on where the first one stopped.
    EXPECT_EQ(callCountText(trace.countPlain({})), "41531757 Aufrufe");
    EXPECT_EQ(trace.stepsCounted(SearchKind::Plain), 456'848'455);
}

// Each whole run, in a worker, ends soon after the stop request with what it counted.
TEST(TraceBudget, AStopRequestEndsACount)
{
    SearchTrace trace(longStock());
    using Run = RunResult (*)(SearchTrace &, const RunControl &);
    for (const Run run : {Run{[](SearchTrace &t, const RunControl &c) { return t.countPlain(c); }},
                          Run{[](SearchTrace &t, const RunControl &c) { return t.compare(c, 2); }}}) {
        std::stop_source stop;
        std::atomic<std::int64_t> progress{0};
        std::atomic<bool> finished{false};
        RunResult result;
        RunControl control;
        control.stop = stop.get_token();
        control.progress = [&progress](std::int64_t calls) { progress = calls; };
        std::jthread worker([&] {
            result = run(trace, control);
            finished = true;
        });
        ASSERT_TRUE(waitFor([&] { return progress > 0; }));
        stop.request_stop();
        ASSERT_TRUE(waitFor([&] { return finished.load(); })) << "the count ran on after the stop request";
        worker.join();
        EXPECT_EQ(result.status, RunStatus::Cancelled);
        EXPECT_GT(result.calls, 0);
        EXPECT_LT(result.calls, control.callBudget);
    }
}

// A view reads counted steps while a worker counts on; ThreadSanitizer watches this one.
TEST(TraceBudget, ACursorReadsCountedStepsWhileAWorkerCounts)
{
    SearchTrace trace(longStock());
    RunControl control;
    control.callBudget = 20'000'000;
    std::atomic<bool> finished{false};
    std::jthread worker([&] {
        trace.countPlain(control);
        trace.compare(control, 3);
        finished = true;
    });
    TraceCursor plain(trace, SearchKind::Plain);
    TraceCursor pruned(trace, SearchKind::Pruned);
    std::int64_t reads = 0;
    ASSERT_TRUE(waitFor([&] {
        const std::int64_t counted = trace.stepsCounted(SearchKind::Plain);
        if (counted > 0) {
            const TraceState *state = plain.at((counted - 1) / 2);
            EXPECT_NE(state, nullptr);
            EXPECT_EQ(state->step.number, (counted - 1) / 2);
            pruned.at(reads % *trace.stepCount(SearchKind::Pruned));
            ++reads;
        }
        return finished.load();
    }));
    worker.join();
    EXPECT_GT(reads, 0);
    TraceCursor after(trace, SearchKind::Plain);
    const std::int64_t last = trace.stepsCounted(SearchKind::Plain) - 1;
    EXPECT_EQ(*after.at(last), *plain.at(last));
}

} // namespace
} // namespace wimpel
