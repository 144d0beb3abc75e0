// The stocks that the trace's tests run on, each with what the plain search makes of it.
#pragma once

#include "testing/start_up_stock.h"
#include "testing/stock_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wimpel {

struct TraceStock {
    std::string name;
    std::vector<std::int32_t> counts;
    std::int32_t anzahl = 0;
    bool small = true; // a recursive recording of every step stays cheap

    StockModel model() const { return makeStock(counts, anzahl); }
};

inline const std::vector<TraceStock> &traceStocks()
{
    static const std::vector<TraceStock> stocks{
        {"StartStock", startUpStock, 10, false},
        {"TwoOneThree", {2, 1, 3}, 3},
        {"NoChain", {5, 1, 1}, 3},
        {"EmptyChain", {0, 0, 0}, 3},
        {"OneKind", {1}, 1},
        {"NegativeCount", {3, 1, -1}, 3},
        {"BelowZero", {2, 1, -4}, 3},
        {"FiveHundredPositions", {250, 250}, 2},
    };
    return stocks;
}

// The stocks whose every step a recursive recording holds at little cost.
inline std::vector<TraceStock> smallTraceStocks()
{
    std::vector<TraceStock> stocks;
    for (const TraceStock &stock : traceStocks())
        if (stock.small)
            stocks.push_back(stock);
    return stocks;
}

inline void PrintTo(const TraceStock &stock, std::ostream *out)
{
    *out << stock.name;
}

inline std::string stockName(const testing::TestParamInfo<TraceStock> &info)
{
    return info.param.name;
}

} // namespace wimpel
