// Click to updated table: "Lösung" pressed in the window on a stock of ten kinds of 50
// each (a chain of all 500 positions), until the solution table and the picture have
// repainted, and the same for chains of 50, 100, 200 and 500 pennants, whose times give the
// cost per pennant; one paint of the picture of 500 pennants, which must take less than a
// frame (16 ms); and the resident memory over a few hundred error boxes.
#include "bench/offscreen_main.h"
#include "mainwindow/unit1.h"
#include "testing/answer_box.h"
#include "widgets/chain_picture.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <benchmark/benchmark.h>

using namespace wimpel;

namespace {

// The window shown, with `each` pennants of each kind in its stock table; false when it
// never shows.
bool showStockOf(TForm1 &form, benchmark::State &state, int each = 50)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not exposed");
        return false;
    }
    for (int col = 0; col < 10; ++col)
        form.SG_Wimpelsorten->setCell(col, 1, std::to_string(each));
    return true;
}

// Presses "Lösung" until the table and the picture have repainted, for a chain of `pennants`.
void solveRepeatedly(benchmark::State &state, int pennants)
{
    TForm1 form;
    if (!showStockOf(form, state, pennants / 10))
        return;
    for (auto _ : state) {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // The posted repaint of the table is part of the update the user waits for.
        QApplication::processEvents();
    }
    if (form.SG_Loesung->colCount() != pennants || form.picture->chain().size() != pennants)
        state.SkipWithError("the chain was not shown");
}

void BM_WindowSolveFiftyOfEach(benchmark::State &state)
{
    solveRepeatedly(state, 500);
}

BENCHMARK(BM_WindowSolveFiftyOfEach)->Unit(benchmark::kMicrosecond);

void BM_WindowSolvePennants(benchmark::State &state)
{
    solveRepeatedly(state, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_WindowSolvePennants)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_PaintChainOf500(benchmark::State &state)
{
    TForm1 form;
    if (!showStockOf(form, state))
        return;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    if (form.picture->chain().size() != 500) {
        state.SkipWithError("the chain of 500 positions was not drawn");
        return;
    }
    for (auto _ : state)
        form.picture->repaint();
}

BENCHMARK(BM_PaintChainOf500)->Unit(benchmark::kMicrosecond);

// The process's resident memory in kB, from the second field of /proc/self/statm.
double residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

// A conversion error reported 300 times, each box answered and the tables' headers repainted
// as the window system has them repainted when the box goes: the resident memory after 0,
// 100, 200 and 300 boxes, and its growth per box over the last 200.
void BM_ErrorBoxResidentMemory(benchmark::State &state)
{
    TForm1 form;
    if (!showStockOf(form, state))
        return;
    form.SG_Wimpelsorten->setCell(0, 1, "x");
    const auto box = [&form] {
        const SeenBox seen = answerBox([&form] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
        form.SG_Wimpelsorten->horizontalHeader()->viewport()->repaint();
        form.SG_Loesung->horizontalHeader()->viewport()->repaint();
        return seen.shown;
    };
    for (auto _ : state) {
        for (int shown = 0; shown <= 300; ++shown) {
            if (shown % 100 == 0)
                state.counters["rss_kB_after_" + std::to_string(shown)] = residentKilobytes();
            if (shown < 300 && !box()) {
                state.SkipWithError("no error box");
                return;
            }
        }
    }
    state.counters["growth_B_per_box"] =
        (state.counters["rss_kB_after_300"] - state.counters["rss_kB_after_100"]) * 1024 / 200;
}

BENCHMARK(BM_ErrorBoxResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
