// Seeking by a checkpoint and a short run, stepping by the walker itself.
#include "searchtrace/trace_cursor.h"

#include <algorithm>

namespace wimpel {

// Moves one walker over the steps already counted and hands out the states it arrives at. Forward
// it steps, or jumps by a checkpoint when the way is longer than the spacing; backward it reruns
// from a checkpoint and keeps a window of states, so that further steps back need no new run.
// States go out through one shared copy, so a pointer from at() shows another state once the
// cursor is used again.
TraceCursor::TraceCursor(const SearchTrace &trace, SearchKind kind)
    : trace_(trace), kind_(kind), walker_(trace.stock(), kind)
{
}

const TraceState *TraceCursor::at(std::int64_t n)
{
    if (n < 0 || n >= trace_.stepsCounted(kind_))
        return nullptr;
    if (n >= backFirst_ && n < backFirst_ + static_cast<std::int64_t>(back_.size()))
        return &shown(back_[static_cast<std::size_t>(n - backFirst_)]);
    moveTo(n);
    return &shown(walker_.state());
}

void TraceCursor::moveTo(std::int64_t n)
{
    const CheckpointStore &checkpoints = trace_.checkpoints(kind_);
    const std::int64_t current = walker_.stepsDone() - 1;
    if (n < current) {
        runBackTo(n);
    } else if (n - current > checkpoints.spacing()) {
        // A checkpoint helps only if it lies ahead of the walker; restoring an earlier one would
        // repeat steps.
        const std::optional<Checkpoint> nearest = checkpoints.nearest(n);
        if (nearest->step > walker_.stepsDone())
            walker_.restore(*nearest);
    }
    while (walker_.stepsDone() <= n)
        walker_.advance();
}

// Runs from the checkpoint before n to n and keeps the states of the last steps on the way.
void TraceCursor::runBackTo(std::int64_t n)
{
    walker_.restore(*trace_.checkpoints(kind_).nearest(n));
    backFirst_ = std::max(walker_.stepsDone(), n - BackSteps + 1);
    back_.clear();
    while (walker_.stepsDone() <= n) {
        walker_.advance();
        // After advance() the walker stands on step stepsDone() - 1, so the first state kept is
        // step backFirst_ and back_[i] is step backFirst_ + i, as at() expects.
        if (walker_.stepsDone() > backFirst_)
            back_.push_back(walker_.state());
    }
}

const TraceState &TraceCursor::shown(const TraceState &state)
{
    shown_ = state;
    if (kind_ == SearchKind::Pruned)
        shown_.counters.plainCallsSaved = trace_.plainCallsSaved(shown_.counters.cuts);
    return shown_;
}

std::optional<std::int64_t> TraceCursor::next(std::int64_t n, std::initializer_list<StepKind> kinds)
{
    unsigned wanted = 0;
    for (const StepKind kind : kinds)
        wanted |= 1u << static_cast<unsigned>(kind);
    // The plain search makes no cuts, so looking for one would walk to the end for nothing.
    if (kind_ == SearchKind::Plain)
        wanted &= ~(1u << static_cast<unsigned>(StepKind::Cut));
    if (wanted == 0)
        return std::nullopt;
    // The last step of a plain search that finds a chain, without walking half a billion steps.
    if (wanted == 1u << static_cast<unsigned>(StepKind::Complete) && kind_ == SearchKind::Plain) {
        // A comparison can make the total known before the steps are counted, so the last step is
        // given only once at() can reach it.
        const std::optional<std::int64_t> total = trace_.stepCount(kind_);
        if (trace_.chainFound() && total && *total - 1 > n && *total <= trace_.stepsCounted(kind_))
            return *total - 1;
        return std::nullopt;
    }
    const std::int64_t first = std::max<std::int64_t>(n, -1) + 1;
    const std::int64_t counted = trace_.stepsCounted(kind_);
    if (first >= counted)
        return std::nullopt;
    moveTo(first);
    while ((wanted & 1u << static_cast<unsigned>(walker_.state().step.kind)) == 0) {
        // Stops at the steps counted when the call began, even if a worker has counted more since.
        if (walker_.stepsDone() >= counted || !walker_.advance())
            return std::nullopt;
    }
    return shown(walker_.state()).step.number;
}

} // namespace wimpel
