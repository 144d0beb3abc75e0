// The stocks that the random stock command draws in turn with ten kinds in use, as counts:
// the first is the one the window opens with.
#pragma once

#include "arrangement/random_stock.h"
#include "testing/memory_table.h"

#include <string>
#include <vector>

namespace wimpel {

inline std::vector<std::int32_t> drawnStock(int draw)
{
    MemoryGrid table(10);
    MemoryCountField countField("10");
    RandomGenerator generator;
    for (int run = 0; run < draw; ++run)
        Zufallsbestand(table, countField, generator);
    std::vector<std::int32_t> counts;
    for (int col = 0; col < KindCount; ++col)
        counts.push_back(std::stoi(table.cell(col, 1)));
    return counts;
}

} // namespace wimpel
