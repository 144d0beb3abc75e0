// The step window's texts: numbers as German readers group them, the totals and counters of
// a search, and the search as short pseudocode.
#pragma once

#include "searchtrace/run_control.h"
#include "searchtrace/trace_state.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace wimpel {

// "41.531.757"
QString groupedNumber(std::int64_t number);
// "Einfache Suche: 41.531.757 Aufrufe", "Einfache Suche: mehr als 1.000.000.000 Aufrufe".
QString totalText(const QString &search, const RunResult &result);
// The counters of a state, and beside them the step number.
QString countersText(const TraceCounters &counters, std::int64_t step);
// The stock's counts of the kinds in use: "2 1 3".
QString stockText(const StockModel &stock);

// Suche as pseudocode, one line each, and the line that a step of this kind carries out.
QStringList pseudocodeLines();
int pseudocodeLine(StepKind kind);

} // namespace wimpel
