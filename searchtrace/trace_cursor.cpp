// Seeking by a checkpoint and a short run, stepping by the walker itself.
#include "searchtrace/trace_cursor.h"

namespace wimpel {

TraceCursor::TraceCursor(const SearchTrace &trace, SearchKind kind)
    : trace_(trace), kind_(kind), walker_(trace.stock(), kind)
{
}

const TraceState *TraceCursor::at(std::int64_t n)
{
    if (n < 0 || n >= trace_.stepsCounted(kind_))
        return nullptr;
    const CheckpointStore &checkpoints = trace_.checkpoints(kind_);
    const std::int64_t current = walker_.stepsDone() - 1;
    if (n < current || n - current > checkpoints.spacing()) {
        const std::optional<Checkpoint> nearest = checkpoints.nearest(n);
        if (n < current || nearest->step > walker_.stepsDone())
            walker_.restore(*nearest);
    }
    while (walker_.stepsDone() <= n)
        walker_.advance();
    return &shown();
}

const TraceState &TraceCursor::shown()
{
    shown_ = walker_.state();
    if (kind_ == SearchKind::Pruned)
        shown_.counters.plainCallsSaved = trace_.plainCallsSaved(shown_.counters.cuts);
    return shown_;
}

std::optional<std::int64_t> TraceCursor::next(std::int64_t n, std::initializer_list<StepKind> kinds)
{
    unsigned wanted = 0;
    for (const StepKind kind : kinds)
        wanted |= 1u << static_cast<unsigned>(kind);
    if (kind_ == SearchKind::Plain)
        wanted &= ~(1u << static_cast<unsigned>(StepKind::Cut));
    if (wanted == 0)
        return std::nullopt;
    // The last step of a plain search that finds a chain, without walking half a billion steps.
    if (wanted == 1u << static_cast<unsigned>(StepKind::Complete) && kind_ == SearchKind::Plain) {
        const std::optional<std::int64_t> total = trace_.stepCount(kind_);
        if (trace_.chainFound() && total && *total - 1 > n && *total <= trace_.stepsCounted(kind_))
            return *total - 1;
        return std::nullopt;
    }
    if (at(std::max<std::int64_t>(n, -1) + 1) == nullptr)
        return std::nullopt;
    const std::int64_t counted = trace_.stepsCounted(kind_);
    while ((wanted & 1u << static_cast<unsigned>(walker_.state().step.kind)) == 0) {
        if (walker_.stepsDone() >= counted || !walker_.advance())
            return std::nullopt;
    }
    return shown().step.number;
}

} // namespace wimpel
