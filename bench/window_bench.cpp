// Click to updated table: "Lösung" pressed in the window on a stock of ten kinds of 50
// each (a chain of all 500 positions), until the solution table and the picture have
// repainted; and one paint of the picture of 500 pennants, which must take less than a
// frame (16 ms).
#include "bench/offscreen_main.h"
#include "mainwindow/unit1.h"
#include "widgets/chain_picture.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace wimpel;

namespace {

// The window shown, with fifty pennants of each kind in its stock table; false when it
// never shows.
bool showFiftyOfEach(TForm1 &form, benchmark::State &state)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not exposed");
        return false;
    }
    for (int col = 0; col < 10; ++col)
        form.SG_Wimpelsorten->setCell(col, 1, "50");
    return true;
}

void BM_WindowSolveFiftyOfEach(benchmark::State &state)
{
    TForm1 form;
    if (!showFiftyOfEach(form, state))
        return;
    for (auto _ : state) {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // The posted repaint of the table is part of the update the user waits for.
        QApplication::processEvents();
    }
    if (form.SG_Loesung->colCount() != 500)
        state.SkipWithError("the chain of 500 positions was not shown");
}

BENCHMARK(BM_WindowSolveFiftyOfEach)->Unit(benchmark::kMicrosecond);

void BM_PaintChainOf500(benchmark::State &state)
{
    TForm1 form;
    if (!showFiftyOfEach(form, state))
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

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
