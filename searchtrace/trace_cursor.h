// A reader's position in one of a trace's searches: the state after any counted step, found
// from the nearest checkpoint, and cheap to move one step on or back.
#pragma once

#include "searchtrace/search_trace.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace wimpel {

// Each thread that reads a trace holds a cursor of its own.
class TraceCursor {
public:
    TraceCursor(const SearchTrace &trace, SearchKind kind);

    // The state after step n; null when n is below 0 or not yet counted. Valid until the
    // cursor's next call. The step after the last one asked for costs one step of the search;
    // a step back, the states of the steps before it being kept from the last run from a
    // checkpoint, mostly a copy; any other step at most the checkpoints' spacing.
    const TraceState *at(std::int64_t n);
    // The first step after n of one of the given kinds, among the steps counted; the next
    // take-back is the next Return or DeadEnd. Moves the cursor there.
    std::optional<std::int64_t> next(std::int64_t n, std::initializer_list<StepKind> kinds);
    std::optional<std::int64_t> next(std::int64_t n, StepKind kind) { return next(n, {kind}); }

private:
    // States kept for stepping back: a whole run from a checkpoint per this many steps back.
    static constexpr std::int64_t BackSteps = 256;

    // Brings the walker to the state after step n, which is counted.
    void moveTo(std::int64_t n);
    void runBackTo(std::int64_t n);
    const TraceState &shown(const TraceState &state);

    const SearchTrace &trace_;
    SearchKind kind_;
    SearchWalker walker_;
    TraceState shown_;
    std::vector<TraceState> back_; // the states after steps backFirst_ on
    std::int64_t backFirst_ = 0;
};

} // namespace wimpel
