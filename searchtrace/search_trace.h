// Both searches on one stock as sequences of numbered steps: the pruned search recorded
// whole, the plain search counted on request, and the comparison of the two.
#pragma once

#include "arrangement/table.h"
#include "searchtrace/checkpoint_store.h"
#include "searchtrace/comparison.h"
#include "searchtrace/run_control.h"
#include "searchtrace/search_walker.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace wimpel {

// One stock, copied at construction; nothing else reads or writes it. The counts may run in
// worker threads (one plain count at a time) while other threads read the steps already
// counted, each through a TraceCursor of its own.
class SearchTrace {
public:
    // Raises ETooManyPennants, with the solve command's message, when the positive counts of
    // the kinds in use add up to more than 500.
    explicit SearchTrace(const StockModel &stock);
    // The stock as LiesBestand reads it, into a model of the trace's own; a text that is no
    // integer raises EConvertError.
    SearchTrace(const StringGrid &stockTable, const CountField &countField);

    const StockModel &stock() const { return stock_; }
    bool chainFound() const { return prunedFound_; }

    // The steps a cursor can read: all of the pruned search, of the plain search those counted.
    std::int64_t stepsCounted(SearchKind kind) const;
    // Known for the pruned search; for the plain one once it or the comparison is counted.
    std::optional<std::int64_t> stepCount(SearchKind kind) const;
    const CheckpointStore &checkpoints(SearchKind kind) const;

    // Counts the plain search on from where the last count stopped, recording checkpoints,
    // until its end, the budget or the stop request.
    RunResult countPlain(const RunControl &control);
    // Counts the cuts' subtrees on `threads` threads.
    RunResult compare(const RunControl &control, unsigned threads = std::thread::hardware_concurrency());
    Comparison comparison() const;
    // The plain calls that the first `cuts` cuts save, once they are counted.
    std::optional<std::int64_t> plainCallsSaved(std::int64_t cuts) const;

private:
    static StockModel readStock(const StringGrid &stockTable, const CountField &countField);
    void recordPruned();

    StockModel stock_;
    std::int64_t prunedSteps_ = 0;
    std::int64_t prunedCalls_ = 0;
    bool prunedFound_ = false;
    std::vector<std::int64_t> prunedCallsPerDepth_;
    std::vector<CutSubtree> cuts_;
    std::vector<std::vector<std::int8_t>> cutRoots_;
    CheckpointStore prunedCheckpoints_{1};

    static constexpr std::int64_t FirstPlainSpacing = 1024;
    std::mutex counting_; // one count of the plain search at a time
    SearchWalker plainWalker_;
    CheckpointStore plainCheckpoints_{FirstPlainSpacing};
    std::atomic<std::int64_t> plainCounted_{0};
    std::atomic<bool> plainEnded_{false};

    mutable std::mutex comparisonMutex_;
    Comparison comparison_;
};

} // namespace wimpel
