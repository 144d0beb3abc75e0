// Counts the plain search's calls below given calls, on all cores: the subtrees that the
// pruned search's cuts save, which are all dead ends, so their order does not matter.
#pragma once

#include "arrangement/stock_model.h"
#include "searchtrace/run_control.h"

#include <cstdint>
#include <vector>

namespace wimpel {

struct SubtreeCounts {
    RunResult result;
    // For each root, in the order given: its calls, its steps, and whether all were counted.
    std::vector<std::int64_t> calls;
    std::vector<std::int64_t> steps;
    std::vector<bool> complete;
    std::vector<std::int64_t> callsPerDepth; // all roots together, indexed by depth (position)
};

// Each root is a partial chain: the plain call for the position after it, on `stock` less
// the chain's pennants, with all the calls below it. The threads share a queue of pieces;
// a thread that runs out of them takes work from a busy one, which gives away the untried
// kinds of its shallowest call that has any (so one subtree that holds nearly all calls is
// shared too). The budget counts the calls of all threads together.
SubtreeCounts countSubtrees(const StockModel &stock, const std::vector<std::vector<std::int8_t>> &roots,
                            const RunControl &control, unsigned threads);

} // namespace wimpel
