// The explicit-stack walk of both searches: a step at a time, or whole calls at full speed.
#include "searchtrace/search_walker.h"

namespace wimpel {

// Starts at the entry of the root call, before step 0: the full stock is available and calls is
// already 1, because enterCall counts only the descents made from an open call.
SearchWalker::SearchWalker(const StockModel &stock, SearchKind kind)
    : stock_(stock), lookAheadModel_(stock), kind_(kind), kinds_(stock.kindsInUse())
{
    state_.remaining = stock.Bestand;
    state_.pennantsLeft = stock.pennantsToPlace();
    state_.counters.calls = 1;
}

// One invocation does exactly one step. Entering a call is no step of its own: unless the entry
// tests finish the call, control falls through to its first kind. With 3 kinds in use, a call that
// is neither complete nor past the end takes 4 steps, three kinds and a return.
bool SearchWalker::advance()
{
    if (ended_)
        return false;
    Step &step = state_.step;
    // Cleared each time because a step fills only its own fields; the root's return sets no
    // pennantKind and must not inherit one.
    step = Step{};
    step.number = stepsDone_++;
    step.depth = state_.depth;
    if (atEntry_) {
        atEntry_ = false;
        if (state_.pennantsLeft == 0) {
            step.kind = StepKind::Complete;
            step.chainLength = state_.chainLength;
            step.remaining = state_.remaining;
            ended_ = true;
            return true;
        }
        // The pruned search also gives up where the rest could not fit into Folge.
        const bool pastEnd = state_.depth > PositionCount
            || (kind_ == SearchKind::Pruned && state_.pennantsLeft > PositionCount - state_.depth + 1);
        // At position 499 with 3 pennants left, the pruned search sees 3 > 2 and returns here; the
        // plain search goes on until position 501.
        if (pastEnd) {
            returnFromCall();
            return true;
        }
    }
    // trying holds the last kind examined by the call at this depth, 0 for a new call, so a
    // resumed call goes on with the next kind.
    const int kind = state_.trying[state_.depth] + 1;
    if (kind > kinds_)
        returnFromCall();
    else
        examine(kind);
    return true;
}

// The tests run from cheap to dear, and the first that refuses names the step. Only a placement
// changes the depth and the chain; after a refusal the same call stays open.
void SearchWalker::examine(int kind)
{
    Step &step = state_.step;
    const int depth = state_.depth;
    state_.trying[depth] = static_cast<std::int8_t>(kind);
    step.pennantKind = kind;
    if (state_.remaining[kind] < 1) {
        step.kind = StepKind::NoneLeft;
    } else if (state_.chain[depth - 1] == kind) {
        step.kind = StepKind::EqualLeft;
    } else {
        // Taken out before the look-ahead, which must see the counts without this pennant.
        // pennantsLeft still includes it here, so lookAhead subtracts 1 itself.
        --state_.remaining[kind];
        if (kind_ == SearchKind::Pruned && !lookAhead(kind).passes()) {
            step.kind = StepKind::Cut;
            // Must come before the count is put back, since cutNumbers reads the reduced counts.
            step.cut = cutNumbers(kind);
            ++state_.remaining[kind];
            ++state_.counters.cuts;
        } else {
            step.kind = StepKind::Placed;
            --state_.pennantsLeft;
            state_.chain[depth] = static_cast<std::int8_t>(kind);
            ++state_.chainLength;
            placedAny_[depth] = 1;
            enterCall();
        }
    }
    step.chainLength = state_.chainLength;
    step.remaining = state_.remaining;
}

void SearchWalker::enterCall()
{
    ++state_.depth;
    ++state_.counters.calls;
    atEntry_ = true;
}

// Closes the call and undoes the pennant its caller hung: a return from position 4 frees position
// 3. The caller's trying value stays, so it continues with the kind after that one. Clearing
// trying and placedAny_ here lets the next call at this depth start fresh.
void SearchWalker::returnFromCall()
{
    Step &step = state_.step;
    const int depth = state_.depth;
    step.kind = placedAny_[depth] ? StepKind::Return : StepKind::DeadEnd;
    if (!placedAny_[depth])
        ++state_.counters.deadEnds;
    state_.trying[depth] = 0;
    placedAny_[depth] = 0;
    state_.depth = depth - 1;
    if (state_.depth == 0) {
        ended_ = true;
    } else {
        const int kind = state_.chain[depth - 1];
        ++state_.remaining[kind];
        ++state_.pennantsLeft;
        state_.chain[depth - 1] = 0;
        --state_.chainLength;
        ++state_.counters.takeBacks;
        step.pennantKind = kind;
    }
    step.chainLength = state_.chainLength;
    step.remaining = state_.remaining;
}

// The counts already hold the kind's decrement, as the look-ahead sees them in Suche.
LookAhead SearchWalker::lookAhead(int kind)
{
    lookAheadModel_.Bestand = state_.remaining;
    return lookAheadModel_.lookAhead(state_.pennantsLeft - 1, kind);
}

// Finds the kind furthest beyond its share of the remaining positions; on a tie the lower kind
// number stays. With 5 remaining the share is 2 for the kind just tried and 3 for another, so
// another kind with 4 pennants is 1 beyond. With nothing remaining, or less, no kind is blamed.
CutNumbers SearchWalker::cutNumbers(int kind)
{
    CutNumbers numbers;
    numbers.lookAhead = lookAhead(kind);
    const std::int64_t remaining = numbers.lookAhead.remaining;
    std::int64_t mostBeyond = 0;
    for (int other = 1; other <= kinds_; ++other) {
        const std::int32_t count = state_.remaining[other];
        if (count < 1)
            continue;
        numbers.positivePennants += count;
        const std::int64_t share = StockModel::shareOf(remaining, other == kind);
        if (remaining > 0 && count - share > mostBeyond) {
            mostBeyond = count - share;
            numbers.blamedKind = other;
            numbers.blamedCount = count;
            numbers.blamedShare = share;
        }
    }
    return numbers;
}

// Valid only at a call's entry. There the chain, the step number and the counters determine the
// whole state, and restore rebuilds the rest from the stock.
Checkpoint SearchWalker::checkpoint() const
{
    Checkpoint saved;
    saved.step = stepsDone_;
    saved.counters = state_.counters;
    saved.chain.assign(state_.chain.begin() + 1, state_.chain.begin() + 1 + state_.chainLength);
    return saved;
}

void SearchWalker::restore(const Checkpoint &saved)
{
    state_ = TraceState{};
    placedAny_ = {};
    state_.remaining = stock_.Bestand;
    state_.pennantsLeft = stock_.pennantsToPlace();
    const auto length = static_cast<std::int32_t>(saved.chain.size());
    for (int position = 1; position <= length; ++position) {
        const std::int8_t kind = saved.chain[static_cast<std::size_t>(position - 1)];
        state_.chain[position] = kind;
        // An open call last examined the kind it placed, so trying equals the chain at these
        // positions.
        state_.trying[position] = kind;
        placedAny_[position] = 1;
        --state_.remaining[kind];
    }
    state_.pennantsLeft -= length;
    state_.chainLength = length;
    state_.depth = length + 1;
    state_.counters = saved.counters;
    stepsDone_ = saved.step;
    atEntry_ = true;
    ended_ = false;
}

// Gives the same counts as repeated advance calls, but works on local copies and adds up steps
// instead of recording them. Limits are looked at only on entering a call, so the step count can
// end beyond stepLimit.
bool SearchWalker::fastForward(std::int64_t stepLimit, std::int64_t callLimit)
{
    if (ended_)
        return true;
    std::int8_t *chain = state_.chain.data();
    std::int8_t *trying = state_.trying.data();
    std::uint8_t *placed = placedAny_.data();
    std::array<std::int32_t, KindCount + 1> counts{};
    for (int kind = 1; kind <= KindCount; ++kind)
        counts[static_cast<std::size_t>(kind)] = state_.remaining[kind];
    std::int32_t *count = counts.data();
    const int kinds = kinds_;
    int depth = state_.depth;
    std::int64_t left = state_.pennantsLeft;
    std::int64_t steps = stepsDone_;
    TraceCounters counters = state_.counters;
    bool entering = true;
    for (;;) {
        if (entering) {
            if (steps >= stepLimit || counters.calls > callLimit)
                break;
            entering = false;
            if (left == 0) {
                ended_ = true;
                state_.step = Step{steps++, StepKind::Complete, depth, 0, depth - 1, {}, {}};
                break;
            }
            // A dead end at once: the call examines no kind, its return is its only step.
            if (depth > PositionCount)
                trying[depth] = static_cast<std::int8_t>(kinds);
        }
        const int leftNeighbour = chain[depth - 1];
        int kind = trying[depth] + 1;
        while (kind <= kinds && (count[kind] < 1 || kind == leftNeighbour))
            ++kind;
        if (kind <= kinds) {
            // Skipped kinds count as steps too: from kind 1 to a placement of kind 4 there are 3
            // steps, two refusals and the placement.
            steps += kind - trying[depth];
            trying[depth] = static_cast<std::int8_t>(kind);
            placed[depth] = 1;
            chain[depth] = static_cast<std::int8_t>(kind);
            --count[kind];
            --left;
            ++depth;
            ++counters.calls;
            entering = true;
            continue;
        }
        const int returning = depth;
        // The remaining kinds are all refused, then the return follows: with 5 kinds and trying at
        // 3, that is 2 + 1 steps.
        steps += kinds - trying[depth] + 1;
        if (placed[depth] == 0)
            ++counters.deadEnds;
        const StepKind returnKind = placed[depth] != 0 ? StepKind::Return : StepKind::DeadEnd;
        trying[depth] = 0;
        placed[depth] = 0;
        --depth;
        if (depth == 0) {
            ended_ = true;
            // The total already includes this return, so its number is one less.
            state_.step = Step{steps - 1, returnKind, returning, 0, 0, {}, {}};
            break;
        }
        ++counters.takeBacks;
        ++count[chain[depth]];
        ++left;
        chain[depth] = 0;
    }
    for (int kind = 1; kind <= KindCount; ++kind)
        state_.remaining[kind] = counts[static_cast<std::size_t>(kind)];
    state_.step.remaining = state_.remaining;
    state_.depth = depth;
    state_.chainLength = depth == 0 ? 0 : depth - 1;
    state_.pennantsLeft = left;
    state_.counters = counters;
    stepsDone_ = steps;
    // The loop breaks only at a call's entry or at the end of the search, so advance or checkpoint
    // can take over directly.
    atEntry_ = !ended_;
    return ended_;
}

} // namespace wimpel
