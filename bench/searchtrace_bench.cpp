// The search trace on the start stock and on the second random stock: seeking any of the
// plain search's half a billion steps, stepping, counting, the checkpoints' memory, the
// speed-up of the parallel count and how soon a stop request ends a count.
#include "searchtrace/search_trace.h"
#include "searchtrace/trace_cursor.h"
#include "testing/drawn_stock.h"
#include "testing/start_up_stock.h"
#include "testing/stock_fixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace wimpel {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The start stock with its plain search counted once for all benchmarks that read it.
SearchTrace &countedStartStock()
{
    static SearchTrace trace(makeStock(startUpStock, 10));
    static const bool counted = (trace.countPlain({}), true);
    benchmark::DoNotOptimize(counted);
    return trace;
}

// The median and the worst of the times, in milliseconds, as counters.
void reportTimes(benchmark::State &state, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

// A cursor sent to random steps of the whole plain search, one after the other.
void BM_SeekStartStock(benchmark::State &state)
{
    SearchTrace &trace = countedStartStock();
    const std::int64_t steps = *trace.stepCount(SearchKind::Plain);
    TraceCursor cursor(trace, SearchKind::Plain);
    std::mt19937_64 random(500);
    std::uniform_int_distribution<std::int64_t> anywhere(0, steps - 1);
    std::vector<double> times;
    for (auto _ : state) {
        const std::int64_t n = anywhere(random);
        const auto start = Clock::now();
        benchmark::DoNotOptimize(cursor.at(n));
        times.push_back(millisecondsSince(start));
    }
    reportTimes(state, times);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["spacing"] = static_cast<double>(trace.checkpoints(SearchKind::Plain).spacing());
}

// A step the view asks for before anything is counted: the count up to it comes first.
void BM_SeekStartStockUncounted(benchmark::State &state)
{
    std::vector<double> times;
    std::mt19937_64 random(172);
    for (auto _ : state) {
        SearchTrace trace(makeStock(startUpStock, 10));
        const std::int64_t n = std::uniform_int_distribution<std::int64_t>(0, 456'848'454)(random);
        const auto start = Clock::now();
        trace.countPlain({});
        TraceCursor cursor(trace, SearchKind::Plain);
        benchmark::DoNotOptimize(cursor.at(n));
        times.push_back(millisecondsSince(start));
    }
    reportTimes(state, times);
}

void BM_StepForwardStartStock(benchmark::State &state)
{
    SearchTrace &trace = countedStartStock();
    TraceCursor cursor(trace, SearchKind::Plain);
    std::int64_t n = 200'000'000;
    for (auto _ : state)
        benchmark::DoNotOptimize(cursor.at(n++));
}

void BM_StepBackStartStock(benchmark::State &state)
{
    SearchTrace &trace = countedStartStock();
    TraceCursor cursor(trace, SearchKind::Plain);
    std::int64_t n = 200'000'000;
    for (auto _ : state)
        benchmark::DoNotOptimize(cursor.at(n--));
}

// The histogram and the cut sizes on all cores, and the plain count that seeking needs.
void BM_CompareStartStock(benchmark::State &state)
{
    SearchTrace trace(makeStock(startUpStock, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(trace.compare({}));
    state.counters["plain_calls"] = static_cast<double>(trace.comparison().plainCalls.value_or(-1));
    state.counters["cuts"] = static_cast<double>(trace.comparison().cuts.size());
}

void BM_CountPlainStartStock(benchmark::State &state)
{
    for (auto _ : state) {
        SearchTrace trace(makeStock(startUpStock, 10));
        benchmark::DoNotOptimize(trace.countPlain({}));
        state.counters["checkpoints"] = static_cast<double>(trace.checkpoints(SearchKind::Plain).count());
        state.counters["checkpoint_MB"] = static_cast<double>(trace.checkpoints(SearchKind::Plain).bytes()) / (1 << 20);
    }
}

// The second random stock's first 10^9 plain calls, counted in one thread and on all cores.
void BM_CompareSecondRandomStock(benchmark::State &state)
{
    SearchTrace trace(makeStock(drawnStock(2), 10));
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(trace.compare({}, threads));
    state.counters["threads"] = threads;
}

// The plain count of the same stock to its budget: the checkpoints' memory of a long count.
void BM_CheckpointsSecondRandomStock(benchmark::State &state)
{
    for (auto _ : state) {
        SearchTrace trace(makeStock(drawnStock(2), 10));
        benchmark::DoNotOptimize(trace.countPlain({}));
        state.counters["steps"] = static_cast<double>(trace.stepsCounted(SearchKind::Plain));
        state.counters["checkpoint_MB"] = static_cast<double>(trace.checkpoints(SearchKind::Plain).bytes()) / (1 << 20);
    }
}

// From the stop request to the return of a count running in a worker.
template <typename Run> void measureCancel(benchmark::State &state, Run run)
{
    std::vector<double> times;
    for (auto _ : state) {
        SearchTrace trace(makeStock(drawnStock(2), 10));
        std::stop_source stop;
        std::atomic<bool> started{false};
        RunControl control;
        control.stop = stop.get_token();
        control.progress = [&started](std::int64_t) { started = true; };
        std::jthread worker([&] { run(trace, control); });
        while (!started)
            std::this_thread::yield();
        const auto start = Clock::now();
        stop.request_stop();
        worker.join();
        times.push_back(millisecondsSince(start));
    }
    reportTimes(state, times);
}

void BM_CancelCompare(benchmark::State &state)
{
    measureCancel(state, [](SearchTrace &trace, const RunControl &control) { trace.compare(control); });
}

void BM_CancelCountPlain(benchmark::State &state)
{
    measureCancel(state, [](SearchTrace &trace, const RunControl &control) { trace.countPlain(control); });
}

BENCHMARK(BM_SeekStartStock)->Iterations(2000);
BENCHMARK(BM_SeekStartStockUncounted)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepForwardStartStock);
BENCHMARK(BM_StepBackStartStock);
BENCHMARK(BM_CompareStartStock)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CountPlainStartStock)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CompareSecondRandomStock)
    ->Arg(1)
    ->Arg(static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency())))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CheckpointsSecondRandomStock)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CancelCompare)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CancelCountPlain)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace wimpel
