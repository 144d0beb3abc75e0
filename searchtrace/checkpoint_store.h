// The checkpoints of one search within a fixed number of bytes: one writer adds them while
// the search is counted, any number of readers find the nearest one at the same time.
#pragma once

#include "searchtrace/checkpoint.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace wimpel {

// Keeps a checkpoint every `spacing()` steps or a little more. When the next one would pass
// half the byte limit, it drops every second one and doubles the spacing, so that with the
// vectors' spare capacity the store never holds more than the limit, for a search of any
// length.
class CheckpointStore {
public:
    static constexpr std::size_t DefaultByteLimit = std::size_t{32} << 20;

    explicit CheckpointStore(std::int64_t initialSpacing, std::size_t byteLimit = DefaultByteLimit);

    // The step from which the writer's next checkpoint is due.
    std::int64_t nextDue() const;
    std::int64_t spacing() const { return spacing_.load(std::memory_order_relaxed); }
    // Takes the checkpoint if it is due; checkpoints come in ascending order of their steps.
    void add(const Checkpoint &checkpoint);
    // The last checkpoint whose first step is at or before `step`.
    std::optional<Checkpoint> nearest(std::int64_t step) const;
    std::size_t count() const;
    // The memory held, spare capacity included.
    std::size_t bytes() const;

private:
    struct Entry {
        std::int64_t step;
        TraceCounters counters;
        std::uint32_t chainOffset;
        std::uint32_t chainLength;
    };
    void thin();

    mutable std::mutex mutex_;
    std::size_t byteLimit_;
    std::atomic<std::int64_t> spacing_;
    std::vector<Entry> entries_;
    std::vector<std::int8_t> chains_;
};

} // namespace wimpel
