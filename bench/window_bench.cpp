// Click to updated table: "Lösung" pressed in the window on a stock of ten kinds of 50
// each (a chain of all 500 positions), until the solution table has repainted; and the
// resident memory over a few hundred error boxes.
#include "mainwindow/unit1.h"
#include "testing/answer_box.h"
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

void BM_WindowSolveFiftyOfEach(benchmark::State &state)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    for (int col = 0; col < 10; ++col)
        form.SG_Wimpelsorten->setCell(col, 1, "50");
    for (auto _ : state) {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // The posted repaint of the table is part of the update the user waits for.
        QApplication::processEvents();
    }
    if (form.SG_Loesung->colCount() != 500)
        state.SkipWithError("the chain of 500 positions was not shown");
}

BENCHMARK(BM_WindowSolveFiftyOfEach)->Unit(benchmark::kMicrosecond);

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
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
