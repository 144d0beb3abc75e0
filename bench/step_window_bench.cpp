// The step window on the start stock, offscreen: opening it to its first paint, counting the
// plain search to the end, the longest pause of the event loop while it counts, playing at
// full speed, the time "Abbrechen" takes to stop the count, a jump to a step anywhere, and
// the resident memory that the open window adds.
#include "bench/offscreen_main.h"
#include "searchtrace/search_trace.h"
#include "stepwindow/step_window.h"
#include "testing/memory_table.h"
#include "testing/start_up_stock.h"
#include "widgets/current_kind_style.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <ctime>

#include <random>

#include <benchmark/benchmark.h>

using namespace wimpel;

namespace {

struct StartFields {
    MemoryGrid table{10};
    MemoryCountField field{"10"};
    CurrentKindStyle kindStyle;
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
        StepWindow window(fields.table, fields.field, fields.kindStyle);
        window.show();
        window.grab(); // paints every child once
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// Shows the window and waits for its count to end; a count that does not end is the error.
bool shownCounted(StepWindow &window, benchmark::State &state)
{
    window.show();
    if (waitForCounted(window))
        return true;
    state.SkipWithError("the count did not end");
    return false;
}

QPushButton *buttonNamed(StepWindow &window, const QString &text)
{
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The longest time the event loop goes without turning, measured by a 1 ms timer, while it
// runs for the time given or until done() holds.
template <typename Done> double worstPauseMs(int milliseconds, Done done)
{
    double worst = 0;
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        worst = std::max(worst, static_cast<double>(sinceTurn.nsecsElapsed()) / 1e6);
        sinceTurn.restart();
    });
    turn.start(1);
    static_cast<void>(QTest::qWaitFor(done, milliseconds)); // done() is asked again by the caller
    return worst;
}

// Also the longest time the event loop went without turning.
void BM_CountToTheEnd(benchmark::State &state)
{
    StartFields fields;
    double worstFrameMs = 0;
    for (auto _ : state) {
        StepWindow window(fields.table, fields.field, fields.kindStyle);
        window.show();
        worstFrameMs = std::max(worstFrameMs, worstPauseMs(60000, [&] { return !window.isCounting(); }));
        if (window.isCounting())
            state.SkipWithError("the count did not end");
    }
    state.counters["worst_frame_ms"] = worstFrameMs;
}
BENCHMARK(BM_CountToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

// Playing "so schnell wie möglich" on the plain search, counted, for two seconds from step 0:
// the longest frame of the GUI thread, the states shown a second, the steps played a second,
// and the cores the process used meanwhile (the engine runs in the GUI thread's frames).
void BM_PlayAtFullSpeed(benchmark::State &state)
{
    StartFields fields;
    StepWindow window(fields.table, fields.field, fields.kindStyle);
    if (!shownCounted(window, state))
        return;
    for (QCheckBox *box : window.findChildren<QCheckBox *>())
        if (box->text() == QStringLiteral("so schnell &wie möglich"))
            box->setChecked(true);
    QPushButton *play = buttonNamed(window, QStringLiteral("Abspie&len/Pause"));
    double worstMs = 0, cores = 0, stepsPerSecond = 0, framesPerSecond = 0;
    for (auto _ : state) {
        window.toBeginning();
        int frames = 0;
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        std::int64_t lastStep = 0;
        play->setChecked(true);
        // A state shown is a step number changed between two turns of the loop.
        const auto shown = [&] {
            if (window.stepOf(SearchKind::Plain) != lastStep) {
                lastStep = window.stepOf(SearchKind::Plain);
                ++frames;
            }
            return false;
        };
        worstMs = std::max(worstMs, worstPauseMs(2000, shown));
        play->setChecked(false);
        const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        cores = (processCpuSeconds() - cpuBefore) / seconds;
        stepsPerSecond = static_cast<double>(window.stepOf(SearchKind::Plain)) / seconds;
        framesPerSecond = frames / seconds;
    }
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["cores"] = cores;
    state.counters["steps_per_s"] = stepsPerSecond;
    state.counters["states_per_s"] = framesPerSecond;
}
BENCHMARK(BM_PlayAtFullSpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the click on "Abbrechen" to the window that shows the count stopped, the given
// milliseconds after opening: early in the count and later in it (the whole count takes
// about 600 ms); a count already over by then is left out.
void BM_CancelLatency(benchmark::State &state)
{
    StartFields fields;
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<StepWindow>(fields.table, fields.field, fields.kindStyle);
        window->show();
        QTest::qWait(static_cast<int>(state.range(0)));
        QPushButton *cancel = buttonNamed(*window, QStringLiteral("Abbrec&hen"));
        const bool counting = window->isCounting();
        state.ResumeTiming();
        QElapsedTimer latency;
        latency.start();
        cancel->click();
        if (!QTest::qWaitFor([&] { return !window->isCounting(); }, 10000))
            state.SkipWithError("the count did not stop");
        if (counting)
            worstMs = std::max(worstMs, static_cast<double>(latency.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_CancelLatency)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(400)->Iterations(5);

void BM_JumpAnywhere(benchmark::State &state)
{
    StartFields fields;
    StepWindow window(fields.table, fields.field, fields.kindStyle);
    if (!shownCounted(window, state))
        return;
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
        StepWindow window(fields.table, fields.field, fields.kindStyle);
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
