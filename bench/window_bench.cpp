// Click to updated table: "Lösung" pressed in the window on a stock of ten kinds of 50
// each (a chain of all 500 positions), until the solution table has repainted.
#include "mainwindow/unit1.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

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
