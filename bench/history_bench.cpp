// What the stock table's undo history holds of a pasted megabyte: a paste of 2^20 characters
// into one or into ten cells, those cells cleared, then a hundred small edits. The heap that
// the history keeps afterwards, against the paste's own size, is the counter to read.
#include "bench/offscreen_main.h"
#include "widgets/grid_history.h"
#include "widgets/string_grid.h"
#include "widgets/table_shapes.h"

#include <QClipboard>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace wimpel;

namespace {

constexpr qsizetype pastedCharacters = qsizetype(1) << 20;

// Bytes in use on the heap, the large blocks that malloc maps on their own included.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The paste split into `cells` texts of equal length, separated by tabs.
QString pastedText(int cells)
{
    QStringList texts;
    for (int cell = 0; cell < cells; ++cell)
        texts << QString(pastedCharacters / cells, u'7');
    return texts.join(u'\t');
}

void BM_HistoryHoldsAPasteOnce(benchmark::State &state)
{
    const int cells = int(state.range(0));
    const QString text = pastedText(cells);
    const double pastedBytes = double(text.size()) * sizeof(QChar);
    double held = 0;
    qsizetype counted = 0;
    for (auto _ : state) {
        TStringGrid grid;
        shapeAsStockTable(grid);
        GridHistory history(grid, {});
        QObject::connect(&grid, &TStringGrid::edited, &history,
                         [&history](TStringGrid::Edit, const CellChanges &changes) { history.add("edit", changes); });
        // The cells' accessibility texts and the views settle on each turn of the event loop.
        const auto settled = [] { QCoreApplication::processEvents(); };
        settled();
        const double before = heapInUse();

        QGuiApplication::clipboard()->setText(text);
        grid.setCol(0);
        grid.pasteClipboard();
        QGuiApplication::clipboard()->clear();
        settled();
        // The history alone holds the pasted texts once the cells no longer do.
        history.record("clear", [&grid, cells] {
            for (int col = 0; col < cells; ++col)
                grid.setCellText(col, 1, {});
        });
        settled();
        for (int edit = 0; edit < 100; ++edit)
            history.record("edit", [&grid, edit] { grid.setCellText(9, 1, QString::number(edit)); });
        settled();

        held = heapInUse() - before;
        counted = history.textBytes();
        benchmark::DoNotOptimize(history.steps().count());
    }
    state.counters["pasted_bytes"] = pastedBytes;
    state.counters["history_heap_bytes"] = held;
    state.counters["heap_per_pasted_byte"] = held / pastedBytes;
    // The limit counts a text once for each step that holds it, though they share it.
    state.counters["counted_per_pasted_byte"] = double(counted) / pastedBytes;
}

BENCHMARK(BM_HistoryHoldsAPasteOnce)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
