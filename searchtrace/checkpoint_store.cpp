// Bounded checkpoints: thinned by half whenever they would outgrow their share of the limit.
#include "searchtrace/checkpoint_store.h"

#include <algorithm>

namespace wimpel {

// Keeps saved search states sorted by step, so that a reader can restart near a wanted step. The
// writer asks for the next due step and adds a checkpoint there; when the bytes would pass half
// the limit, thinning halves the entries and doubles the spacing. The chains lie end to end in one
// byte vector, and each entry holds its offset and length. One mutex guards both vectors, while
// the spacing is atomic and can be read without it.
CheckpointStore::CheckpointStore(std::int64_t initialSpacing, std::size_t byteLimit)
    : byteLimit_(byteLimit), spacing_(std::max<std::int64_t>(initialSpacing, 1))
{
}

std::int64_t CheckpointStore::nextDue() const
{
    std::lock_guard lock(mutex_);
    return entries_.empty() ? 0 : entries_.back().step + spacing();
}

void CheckpointStore::add(const Checkpoint &checkpoint)
{
    std::lock_guard lock(mutex_);
    if (!entries_.empty() && checkpoint.step < entries_.back().step + spacing())
        return;
    const std::size_t after = (entries_.size() + 1) * sizeof(Entry) + chains_.size() + checkpoint.chain.size();
    if (after > byteLimit_ / 2) {
        thin();
        // Thinning has doubled the spacing, so the checkpoint may no longer be due: steps 0, 100,
        // 200, 300 become 0, 200 and 400 is taken, but 0 to 400 become 0, 200, 400 and 500 is
        // dropped.
        if (checkpoint.step < entries_.back().step + spacing())
            return;
    }
    entries_.push_back({checkpoint.step, checkpoint.counters, static_cast<std::uint32_t>(chains_.size()),
                        static_cast<std::uint32_t>(checkpoint.chain.size())});
    chains_.insert(chains_.end(), checkpoint.chain.begin(), checkpoint.chain.end());
}

// Keeps the first checkpoint, the start, and every second one after it.
void CheckpointStore::thin()
{
    std::size_t kept = 0;
    std::size_t chainEnd = 0;
    for (std::size_t index = 0; index < entries_.size(); index += 2) {
        Entry entry = entries_[index];
        // The chains lie in entry order, so chainEnd never passes the offset read here and no
        // chain still to be moved is overwritten.
        std::copy_n(chains_.begin() + entry.chainOffset, entry.chainLength,
                    chains_.begin() + static_cast<std::ptrdiff_t>(chainEnd));
        entry.chainOffset = static_cast<std::uint32_t>(chainEnd);
        chainEnd += entry.chainLength;
        entries_[kept++] = entry;
    }
    entries_.resize(kept);
    chains_.resize(chainEnd);
    spacing_.store(spacing() * 2, std::memory_order_relaxed);
}

std::optional<Checkpoint> CheckpointStore::nearest(std::int64_t step) const
{
    std::lock_guard lock(mutex_);
    // Finds the first entry past the step; the one before it is the answer. With entries at 0, 100
    // and 200, step 100 gives 100 and step 99 gives 0.
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), step,
                                        [](std::int64_t wanted, const Entry &entry) { return wanted < entry.step; });
    if (after == entries_.begin())
        return std::nullopt;
    const Entry &entry = *(after - 1);
    Checkpoint checkpoint{entry.step, entry.counters, {}};
    const auto begin = chains_.begin() + entry.chainOffset;
    checkpoint.chain.assign(begin, begin + entry.chainLength);
    return checkpoint;
}

std::size_t CheckpointStore::count() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t CheckpointStore::bytes() const
{
    std::lock_guard lock(mutex_);
    return entries_.capacity() * sizeof(Entry) + chains_.capacity();
}

} // namespace wimpel
