// One search, plain or pruned, run step by step on an explicit stack instead of a recursion,
// so that it can stop after any step and start again from a saved call.
#pragma once

#include "searchtrace/checkpoint.h"
#include "searchtrace/trace_state.h"

#include <array>
#include <cstdint>

namespace wimpel {

// Walks Suche's calls as the recursion would make them: a call first runs the completion
// test (the running count of pennants left is 0), then examines the kinds 1 to Anzahl in
// turn and descends for each one it places; a call for a position past 500 is a dead end.
// The pruned search also asks the look-ahead, exactly where StockModel::Suche asks it.
class SearchWalker {
public:
    // Before step 0 of a search on `stock`, which it copies.
    SearchWalker(const StockModel &stock, SearchKind kind);

    // Does the next step; false when the search has ended and there is none.
    bool advance();

    // The state after the last step done.
    const TraceState &state() const { return state_; }
    // The number of the next step: the steps done so far.
    std::int64_t stepsDone() const { return stepsDone_; }
    bool ended() const { return ended_; }
    // Between a call's creation and its first step, where checkpoints are taken and restored.
    bool atCallEntry() const { return atEntry_ && !ended_; }

    Checkpoint checkpoint() const;
    void restore(const Checkpoint &checkpoint);

    // The plain search only, at a call's entry: runs whole calls without recording steps until
    // the search ends or the entry of a call when `stepsDone()` has reached `stepLimit` or the
    // calls have passed `callLimit`. Returns whether the search has ended.
    bool fastForward(std::int64_t stepLimit, std::int64_t callLimit);

private:
    void examine(int kind);
    void returnFromCall();
    void enterCall();
    LookAhead lookAhead(int kind);
    CutNumbers cutNumbers(int kind);

    StockModel stock_;          // the stock as read
    StockModel lookAheadModel_; // the counts of the moment, for the look-ahead
    SearchKind kind_;
    int kinds_;
    TraceState state_;
    std::array<std::uint8_t, PositionCount + 2> placedAny_{}; // whether each open call placed a kind
    std::int64_t stepsDone_ = 0;
    bool atEntry_ = true;
    bool ended_ = false;
};

} // namespace wimpel
