// The search and the whole solve command on the stocks that matter, with the number of
// calls of Suche as a counter.
#include "arrangement/random_stock.h"
#include "testing/memory_table.h"
#include "testing/plain_search.h"
#include "testing/start_up_stock.h"
#include "testing/stock_fixture.h"
#include "testing/table_form.h"

#include <benchmark/benchmark.h>

namespace wimpel {
namespace {

const std::vector<std::int32_t> thirdPressStock{25, 8, 44, 15, 39, 49, 25, 45, 42, 2};
// The same stock that BM_SolveCommandFiftyOfEach writes into its table as text; change both
// together, or the search and the whole command no longer compare.
const std::vector<std::int32_t> fiftyOfEach(10, 50);

void runSearch(benchmark::State &state, const std::vector<std::int32_t> &counts)
{
    StockModel model = makeStock(counts, 10);
    for (auto _ : state) {
        // A new result for each iteration, so that no search starts from what the one before it
        // found. Its Folge goes in twice, on its own and inside the result, so both parameters
        // refer to the same object.
        TErgebnis ergebnis;
        model.Suche(ergebnis.Folge, 1, ergebnis);
        benchmark::DoNotOptimize(ergebnis);
    }
    // kAvgIterations divides the total by the iterations: 3,000 calls after 3 iterations show as
    // 1,000.
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(model.searchCalls), benchmark::Counter::kAvgIterations);
    state.counters["pennants"] = static_cast<double>(model.pennantsToPlace());
}

// The slowest of 10,000 stocks that the random stock command draws with ten kinds in use:
// the one whose search makes the most calls, the first of equals, so every run picks the same.
std::vector<std::int32_t> slowestRandomStock()
{
    MemoryGrid table(10);
    MemoryCountField countField("10");
    // Stands outside the loop so that each draw goes on from the one before.
    RandomGenerator generator;
    std::vector<std::int32_t> slowest;
    std::int64_t mostCalls = 0;
    for (int run = 0; run < 10'000; ++run) {
        Zufallsbestand(table, countField, generator);
        std::vector<std::int32_t> counts;
        // The drawn counts come back as text from row 1; std::stoi throws on a cell without a
        // number.
        for (int col = 0; col < KindCount; ++col)
            counts.push_back(std::stoi(table.cell(col, 1)));
        // A new model for each stock, so that searchCalls belongs to this stock alone.
        StockModel model = makeStock(counts, 10);
        TErgebnis ergebnis;
        model.Suche(ergebnis.Folge, 1, ergebnis);
        if (model.searchCalls > mostCalls) {
            mostCalls = model.searchCalls;
            slowest = counts;
        }
    }
    return slowest;
}

void BM_SearchStartUpStock(benchmark::State &state)
{
    runSearch(state, startUpStock);
}
void BM_SearchThirdPressStock(benchmark::State &state)
{
    runSearch(state, thirdPressStock);
}
void BM_SearchFiftyOfEach(benchmark::State &state)
{
    runSearch(state, fiftyOfEach);
}
void BM_SearchSlowestRandomStock(benchmark::State &state)
{
    // The library may call this function several times to settle the iteration count; being
    // static, the 10,000 searches run once, and before the timed loop.
    static const std::vector<std::int32_t> slowest = slowestRandomStock();
    runSearch(state, slowest);
}

void BM_PlainSearchThirdPressStock(benchmark::State &state)
{
    StockModel model = makeStock(thirdPressStock, 10);
    std::int64_t calls = 0;
    for (auto _ : state) {
        // Built anew in each iteration, so its calls are added up by hand below before
        // kAvgIterations divides them.
        PlainSearch plain{model, 1'000'000};
        TErgebnis ergebnis;
        plain.Suche(ergebnis.Folge, 1, ergebnis);
        benchmark::DoNotOptimize(ergebnis);
        calls += plain.calls;
    }
    state.counters["calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}

void BM_SolveCommandFiftyOfEach(benchmark::State &state)
{
    MemoryGrid stockTable(10);
    for (int col = 0; col < KindCount; ++col)
        stockTable.setCell(col, 1, "50");
    MemoryCountField countField("10");
    MemoryGrid solutionTable(100);
    StockModel model;
    for (auto _ : state)
        pressSolve(model, stockTable, countField, solutionTable);
    // Read after the loop, so it is the width that the last solve left.
    state.counters["columns"] = solutionTable.colCount();
}

BENCHMARK(BM_SearchStartUpStock);
BENCHMARK(BM_SearchThirdPressStock);
BENCHMARK(BM_SearchFiftyOfEach);
BENCHMARK(BM_SearchSlowestRandomStock);
BENCHMARK(BM_PlainSearchThirdPressStock);
BENCHMARK(BM_SolveCommandFiftyOfEach);

} // namespace
} // namespace wimpel
