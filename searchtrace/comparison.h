// The comparison of the two searches: what each cut of the pruned search saves of the plain
// one, and the plain search's calls by depth.
#pragma once

#include "searchtrace/run_control.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wimpel {

// A kind that the look-ahead refused, and the plain search's subtree that the cut saves:
// the plain call for the next position with that kind placed, all of it dead ends.
struct CutSubtree {
    std::int64_t prunedStep = 0;
    std::int32_t depth = 0;
    std::int32_t kind = 0;
    std::int64_t plainCalls = 0; // the subtree's calls counted
    bool counted = false;        // all of them
    // The plain search's step that places the kind; the subtree's steps follow it. Known once
    // every cut before it is counted.
    std::optional<std::int64_t> plainStep;
};

struct Comparison {
    RunResult result; // of the plain calls: the pruned ones and the cuts' subtrees
    std::int64_t prunedCalls = 0;
    std::vector<CutSubtree> cuts;
    std::vector<std::int64_t> plainCallsPerDepth; // indexed by depth, up to the deepest call
    // Once every subtree is counted: the pruned calls and the subtrees' calls together, which
    // are the plain search's calls, and its steps.
    std::optional<std::int64_t> plainCalls;
    std::optional<std::int64_t> plainSteps;
    // savedBefore[i]: the plain calls that the first i cuts save, while all of them are counted.
    std::vector<std::int64_t> savedBefore;
};

} // namespace wimpel
