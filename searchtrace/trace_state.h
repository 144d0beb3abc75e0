// What one step of a search is, and the state of the search after it: the values that the
// replay hands to a view for any step number.
#pragma once

#include "arrangement/stock_model.h"

#include <array>
#include <cstdint>
#include <optional>

namespace wimpel {

enum class SearchKind {
    Plain,  // Suche without the look-ahead: every branch that the counts and neighbours allow
    Pruned, // StockModel::Suche: a kind is placed only where the rest can still be completed
};

// In the order in which the search tests a kind.
enum class StepKind : std::uint8_t {
    NoneLeft,  // rejected: no pennant of the kind left (also when it equals the left neighbour)
    EqualLeft, // rejected: the same kind as the left neighbour
    Cut,       // the pruned search only: the look-ahead refuses the kind
    Placed,    // written, taken from the stock, and the call for the next position made
    Return,    // a call that placed something returns without a chain; its caller takes back
    DeadEnd,   // a call that found no kind to place returns; its caller takes back
    Complete,  // the chain is complete: the last step
};

// Why the look-ahead refused a kind: after it, `remaining` positions were left, of which
// the kinds in use could cover only `covered`. `blamedKind` is the kind that holds the most
// pennants beyond its share (the kind just placed may take half rounded down, any other
// half rounded up); 0 when `remaining` is below 0, which no chain can fill.
struct CutNumbers {
    LookAhead lookAhead;
    std::int32_t blamedKind = 0;
    std::int32_t blamedCount = 0;
    std::int64_t blamedShare = 0;
    std::int64_t positivePennants = 0; // the positive counts after the kind, together
    bool operator==(const CutNumbers &) const = default;
};

struct Step {
    std::int64_t number = -1; // counted from 0; -1 before the first step
    StepKind kind = StepKind::NoneLeft;
    std::int32_t depth = 0;       // the position that the step's call fills; the first call fills 1
    std::int32_t pennantKind = 0; // the kind examined; for a return the kind taken back (0: none)
    std::int32_t chainLength = 0; // the partial chain after the step
    KindCounts remaining;         // the counts after the step
    CutNumbers cut;               // only for a cut
    bool operator==(const Step &) const = default;
};

struct TraceCounters {
    std::int64_t calls = 0;
    std::int64_t deadEnds = 0;
    std::int64_t takeBacks = 0;
    std::int64_t cuts = 0;
    // The pruned search only, once the cuts' subtrees are counted: the plain calls they save.
    std::optional<std::int64_t> plainCallsSaved;
    bool operator==(const TraceCounters &) const = default;
};

// Positions and depths index the arrays from 1; entries past the chain and the call stack are 0.
struct TraceState {
    Step step;
    std::int32_t depth = 1; // the call running after the step; 0 once the search has ended
    std::int32_t chainLength = 0;
    std::array<std::int8_t, PositionCount + 2> chain{};  // the kind at each position 1 to chainLength
    std::array<std::int8_t, PositionCount + 2> trying{}; // each open call's kind under trial (0: none yet)
    KindCounts remaining;
    std::int64_t pennantsLeft = 0; // the sum of the counts in use, as the completion test reads it
    TraceCounters counters;
    bool operator==(const TraceState &) const = default;
};

} // namespace wimpel
