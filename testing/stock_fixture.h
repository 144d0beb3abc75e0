// Builds a stock model from a list of counts (kinds 1, 2, 3, ... in that order).
#pragma once

#include "arrangement/stock_model.h"

#include <initializer_list>
#include <vector>

namespace wimpel {

inline StockModel makeStock(const std::vector<std::int32_t> &counts, std::int32_t anzahl)
{
    StockModel model;
    for (std::size_t i = 0; i < counts.size(); ++i)
        model.Bestand[static_cast<int>(i) + 1] = counts[i];
    model.Anzahl = anzahl;
    return model;
}

// The kinds written by a search, positions 1 to length.
inline std::vector<std::int32_t> chainOf(const KindSequence &folge, std::int64_t length)
{
    std::vector<std::int32_t> chain;
    for (int position = 1; position <= length; ++position)
        chain.push_back(folge[position]);
    return chain;
}

// Expands pairs repeated: {{a, b}, n} stands for a b written n times.
struct Run {
    std::vector<std::int32_t> kinds;
    int times = 1;
};

inline std::vector<std::int32_t> expand(std::initializer_list<Run> runs)
{
    std::vector<std::int32_t> chain;
    for (const Run &run : runs)
        for (int i = 0; i < run.times; ++i)
            chain.insert(chain.end(), run.kinds.begin(), run.kinds.end());
    return chain;
}

} // namespace wimpel
