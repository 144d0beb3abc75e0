// The step window on the start stock, offscreen: opening it to its first paint, counting the
// plain search to the end, the longest pause of the event loop while it counts, a jump to a
// step anywhere, and the resident memory that the open window adds.
#include "bench/offscreen_main.h"
#include "searchtrace/search_trace.h"
#include "stepwindow/step_window.h"
#include "testing/memory_table.h"
#include "testing/start_up_stock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <random>

#include <benchmark/benchmark.h>

using namespace wimpel;

namespace {

struct StartFields {
    MemoryGrid table{10};
    MemoryCountField field{"10"};
    StartFields()
    {
        for (std::size_t col = 0; col < startUpStock.size(); ++col)
            table.setCell(static_cast<int>(col), 1, std::to_string(startUpStock[col]));
    }
};

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool waitForCounted(StepWindow &window)
{
    return QTest::qWaitFor([&] { return !window.isCounting(); }, 60000);
}

void BM_OpenToFirstPaint(benchmark::State &state)
{
    StartFields fields;
    for (auto _ : state) {
        StepWindow window(fields.table, fields.field);
        window.show();
        window.grab(); // paints every child once
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// Also the longest time the event loop went without turning, measured by a 1 ms timer.
void BM_CountToTheEnd(benchmark::State &state)
{
    StartFields fields;
    double worstFrameMs = 0;
    for (auto _ : state) {
        StepWindow window(fields.table, fields.field);
        window.show();
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        QTimer turn;
        QObject::connect(&turn, &QTimer::timeout, [&] {
            worstFrameMs = std::max(worstFrameMs, static_cast<double>(sinceTurn.nsecsElapsed()) / 1e6);
            sinceTurn.restart();
        });
        turn.start(1);
        if (!waitForCounted(window))
            state.SkipWithError("the count did not end");
    }
    state.counters["worst_frame_ms"] = worstFrameMs;
}
BENCHMARK(BM_CountToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_JumpAnywhere(benchmark::State &state)
{
    StartFields fields;
    StepWindow window(fields.table, fields.field);
    window.show();
    if (!waitForCounted(window)) {
        state.SkipWithError("the count did not end");
        return;
    }
    const std::int64_t steps = *window.trace()->stepCount(SearchKind::Plain);
    std::mt19937_64 random(1);
    for (auto _ : state) {
        window.goTo(static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(steps)));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_JumpAnywhere)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ResidentMemoryOfTheOpenWindow(benchmark::State &state)
{
    StartFields fields;
    for (auto _ : state) {
        const double before = residentMegabytes();
        StepWindow window(fields.table, fields.field);
        window.show();
        if (!waitForCounted(window))
            state.SkipWithError("the count did not end");
        window.grab();
        state.counters["added_MB"] = residentMegabytes() - before;
    }
}
BENCHMARK(BM_ResidentMemoryOfTheOpenWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
