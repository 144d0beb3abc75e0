// A saved state of a search at the entry of a call, from which the search can run on.
#pragma once

#include "searchtrace/trace_state.h"

#include <cstdint>
#include <vector>

namespace wimpel {

// The call fills position chain.size() + 1; the counts follow from the stock and the chain,
// every open call below it tries the kind placed at its position, and the call has examined
// nothing yet.
struct Checkpoint {
    std::int64_t step = 0; // the number of the call's first step: steps done before it
    TraceCounters counters;
    std::vector<std::int8_t> chain;
};

} // namespace wimpel
