// The pruned search recorded at construction, the plain search counted in slices between
// checkpoints, and the comparison assembled from the counted subtrees.
#include "searchtrace/search_trace.h"

#include "arrangement/exceptions.h"
#include "arrangement/solve_command.h"
#include "searchtrace/subtree_count.h"

#include <algorithm>

namespace wimpel {

namespace {

// Calls between two looks at the stop request and two progress reports: some milliseconds.
constexpr std::int64_t ProgressCalls = std::int64_t{1} << 20;

// Negative counts add nothing, and the 64-bit sum cannot overflow. Returning the argument lets the
// check run inside the constructor's initializer list, before the walker is built.
const StockModel &refuseTooLong(const StockModel &stock)
{
    std::int64_t positive = 0;
    for (int kind = 1; kind <= stock.kindsInUse(); ++kind)
        positive += std::max(stock.Bestand[kind], 0);
    if (positive > PositionCount)
        throw ETooManyPennants(TooManyPennantsMessage);
    return stock;
}

} // namespace

// The pruned search is recorded whole here, so its results are fixed before any other method runs
// and are read without a lock. The plain search only gets its walker, which countPlain moves on.
SearchTrace::SearchTrace(const StockModel &stock)
    : stock_(refuseTooLong(stock)), plainWalker_(stock_, SearchKind::Plain)
{
    recordPruned();
}

SearchTrace::SearchTrace(const StringGrid &stockTable, const CountField &countField)
    : SearchTrace(readStock(stockTable, countField))
{
}

StockModel SearchTrace::readStock(const StringGrid &stockTable, const CountField &countField)
{
    StockModel stock;
    LiesBestand(stock, stockTable, countField);
    return stock;
}

// At most 501 calls of eleven steps: kept whole, with a checkpoint at every call.
void SearchTrace::recordPruned()
{
    SearchWalker walker(stock_, SearchKind::Pruned);
    prunedCallsPerDepth_.assign(PositionCount + 2, 0);
    // No Placed step announces the first call, so it is counted by hand.
    prunedCallsPerDepth_[1] = 1;
    for (;;) {
        if (walker.atCallEntry())
            prunedCheckpoints_.add(walker.checkpoint());
        if (!walker.advance())
            break;
        const Step &step = walker.state().step;
        if (step.kind == StepKind::Placed) {
            // A placed pennant opens the call for the next position, hence depth + 1.
            ++prunedCallsPerDepth_[static_cast<std::size_t>(step.depth + 1)];
        } else if (step.kind == StepKind::Cut) {
            cuts_.push_back({step.number, step.depth, step.pennantKind, 0, false, std::nullopt});
            // The chain is indexed from 1, so this copies positions 1 to depth - 1 and then
            // appends the refused kind: a cut of kind 4 at depth 3 after 2, 5 gives the root 2, 5,
            // 4. The roots stay parallel to cuts_, which compare relies on.
            const auto &chain = walker.state().chain;
            std::vector<std::int8_t> root(chain.begin() + 1, chain.begin() + step.depth);
            root.push_back(static_cast<std::int8_t>(step.pennantKind));
            cutRoots_.push_back(std::move(root));
        } else if (step.kind == StepKind::Complete) {
            prunedFound_ = true;
        }
    }
    prunedSteps_ = walker.stepsDone();
    prunedCalls_ = walker.state().counters.calls;
}

std::int64_t SearchTrace::stepsCounted(SearchKind kind) const
{
    return kind == SearchKind::Pruned ? prunedSteps_ : plainCounted_.load(std::memory_order_acquire);
}

std::optional<std::int64_t> SearchTrace::stepCount(SearchKind kind) const
{
    if (kind == SearchKind::Pruned)
        return prunedSteps_;
    // The ended flag is stored after the final count, so whoever sees it set reads that count.
    // Otherwise a comparison with every subtree counted may already know the total.
    if (plainEnded_.load(std::memory_order_acquire))
        return plainCounted_.load(std::memory_order_acquire);
    std::lock_guard lock(comparisonMutex_);
    return comparison_.plainSteps;
}

const CheckpointStore &SearchTrace::checkpoints(SearchKind kind) const
{
    return kind == SearchKind::Pruned ? prunedCheckpoints_ : plainCheckpoints_;
}

// Resumes where the last run paused, because the walker is a member; the budget therefore applies
// to the calls of the whole search so far, not to this run's share. The lock lets one caller at a
// time move the walker.
RunResult SearchTrace::countPlain(const RunControl &control)
{
    std::lock_guard running(counting_);
    RunResult result{RunStatus::Complete, 0, control.callBudget};
    for (;;) {
        if (plainWalker_.ended()) {
            result.calls = plainWalker_.state().counters.calls;
            break;
        }
        // The store drops this one if it is not due, as after a pause at the call limit or on
        // resuming.
        plainCheckpoints_.add(plainWalker_.checkpoint());
        const std::int64_t calls = plainWalker_.state().counters.calls;
        // The next multiple of ProgressCalls above the calls so far, capped by the budget: 1 gives
        // 1048576, and 1048577 gives 2097152.
        const std::int64_t callLimit = std::min(control.callBudget, (calls / ProgressCalls + 1) * ProgressCalls);
        const bool ended = plainWalker_.fastForward(plainCheckpoints_.nextDue(), callLimit);
        plainCounted_.store(plainWalker_.stepsDone(), std::memory_order_release);
        if (ended) {
            plainEnded_.store(true, std::memory_order_release);
            continue;
        }
        // Paused at the entry of a call that is not yet run.
        const std::int64_t run = plainWalker_.state().counters.calls - 1;
        // Tested before the stop request, so a run that meets both reports OverBudget.
        if (run >= control.callBudget) {
            result = {RunStatus::OverBudget, run, control.callBudget};
            break;
        }
        if (control.stop.stop_requested()) {
            result = {RunStatus::Cancelled, run, control.callBudget};
            break;
        }
        // A pause for a due checkpoint seldom falls on a multiple, so it usually passes without a
        // report.
        if (control.progress && run % ProgressCalls == 0)
            control.progress(run);
    }
    return result;
}

RunResult SearchTrace::compare(const RunControl &control, unsigned threads)
{
    const std::int64_t prunedCalls = prunedCalls_;
    RunControl subtrees = control;
    // The pruned calls are already spent: a budget of 1000 with 100 pruned calls leaves 900 to the
    // subtrees. Progress is shifted by the same amount.
    subtrees.callBudget = control.callBudget - prunedCalls;
    if (control.progress)
        subtrees.progress = [&control, prunedCalls](std::int64_t calls) { control.progress(prunedCalls + calls); };
    const SubtreeCounts counts = countSubtrees(stock_, cutRoots_, subtrees, threads);

    Comparison comparison;
    comparison.result = {counts.result.status, prunedCalls + counts.result.calls, control.callBudget};
    comparison.prunedCalls = prunedCalls;
    comparison.cuts = cuts_;
    std::int64_t stepsBefore = 0;
    bool allBefore = true;
    comparison.savedBefore.push_back(0);
    for (std::size_t cut = 0; cut < cuts_.size(); ++cut) {
        CutSubtree &subtree = comparison.cuts[cut];
        subtree.plainCalls = counts.calls[cut];
        subtree.counted = counts.complete[cut];
        // Tested before this cut's own result is taken in, because its plain step depends only on
        // the subtrees before it. With cuts at pruned steps 5 and 9 and 20 steps in the first
        // subtree, the plain steps are 5 and 29.
        if (allBefore)
            subtree.plainStep = subtree.prunedStep + stepsBefore;
        allBefore = allBefore && subtree.counted;
        stepsBefore += counts.steps[cut];
        // Stops growing at the first subtree not fully counted. Subtrees of 4 and 6 calls give 0,
        // 4, 10.
        if (allBefore)
            comparison.savedBefore.push_back(comparison.savedBefore.back() + subtree.plainCalls);
    }
    comparison.plainCallsPerDepth = counts.callsPerDepth;
    // Adds the pruned calls at the same depth; the subtrees' list must be at least as long as the
    // pruned one.
    for (std::size_t depth = 0; depth < prunedCallsPerDepth_.size(); ++depth)
        comparison.plainCallsPerDepth[depth] += prunedCallsPerDepth_[depth];
    while (comparison.plainCallsPerDepth.size() > 1 && comparison.plainCallsPerDepth.back() == 0)
        comparison.plainCallsPerDepth.pop_back();
    // Totals are set only when every subtree is complete, since partial sums would fall short of
    // the plain search.
    if (allBefore && comparison.result.status == RunStatus::Complete) {
        comparison.plainCalls = comparison.result.calls;
        comparison.plainSteps = prunedSteps_ + stepsBefore;
    }
    // Taken only to publish the result, so readers get the previous comparison while the subtrees
    // are being counted.
    std::lock_guard lock(comparisonMutex_);
    comparison_ = comparison;
    return comparison.result;
}

Comparison SearchTrace::comparison() const
{
    std::lock_guard lock(comparisonMutex_);
    return comparison_;
}

std::optional<std::int64_t> SearchTrace::plainCallsSaved(std::int64_t cuts) const
{
    std::lock_guard lock(comparisonMutex_);
    // Until a comparison is stored the list is empty and even 0 cuts gives no value; afterwards 0
    // cuts gives 0.
    if (cuts < 0 || cuts >= static_cast<std::int64_t>(comparison_.savedBefore.size()))
        return std::nullopt;
    return comparison_.savedBefore[static_cast<std::size_t>(cuts)];
}

} // namespace wimpel
