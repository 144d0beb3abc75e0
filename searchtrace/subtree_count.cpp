// The cut subtrees counted by a pool of threads that share their work down to single calls.
#include "searchtrace/subtree_count.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace wimpel {

namespace {

using Positions = std::array<std::int8_t, PositionCount + 2>;

// The kinds `first` to `last` of the call for position prefix.size() + 1; whether that call
// itself is counted here or by the piece it was taken from.
struct Piece {
    // Index of the cut subtree to which this piece's calls are credited, however often the subtree
    // is split.
    std::size_t root = 0;
    // Kinds already hung at positions 1 onward; the piece never takes them back.
    std::vector<std::int8_t> prefix;
    int first = 1;
    int last = 1;
    // False for a piece split off a running walk, whose owner has already counted the call.
    bool countsEntry = true;
};

// Calls a thread counts between two looks at the budget, the stop request and idle threads:
// some tens of microseconds.
constexpr std::int64_t Chunk = 4096;

// Workers take pieces from one queue and split them again when others are idle. mutex_ guards
// queue_ and outstanding_; the tallies per depth belong to one thread each, the tallies per root
// are atomic. Nothing is reset after a run, so an object serves one run.
class SubtreeCounter {
public:
    // Keeps references to the stock and the control, which must outlive the counter.
    SubtreeCounter(const StockModel &stock, const RunControl &control, std::size_t roots)
        : stock_(stock), control_(control), kinds_(stock.kindsInUse()), rootCalls_(roots), rootPast_(roots),
          rootPending_(roots)
    {
    }

    SubtreeCounts run(const std::vector<std::vector<std::int8_t>> &roots, unsigned threads);

private:
    struct Walk {
        Positions chain{};
        Positions trying{};
        // Last kind each open call may still try; offerWork lowers it when it gives the rest away.
        Positions limit{};
        std::array<std::int32_t, KindCount + 1> count{};
        int top = 1;
        int depth = 1;
    };

    void push(Piece piece);
    void work(std::int64_t *callsPerDepth);
    void runPiece(const Piece &piece, std::int64_t *callsPerDepth);
    bool publish(std::int64_t calls);
    void stop(std::atomic<bool> &reason);
    void offerWork(const Piece &piece, Walk &walk);

    const StockModel &stock_;
    const RunControl &control_;
    int kinds_;
    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable finished_;
    std::deque<Piece> queue_;
    std::size_t outstanding_ = 0; // pieces queued or running
    // Threads waiting for a piece; running walks read it without the lock, as a hint to split.
    std::atomic<int> idle_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> overBudget_{false};
    std::atomic<std::int64_t> total_{0};
    std::vector<std::atomic<std::int64_t>> rootCalls_;
    std::vector<std::atomic<std::int64_t>> rootPast_; // calls past the last position: one step each
    // Unfinished pieces per root. A piece broken off by a stop is never subtracted, so its root
    // stays incomplete.
    std::vector<std::atomic<std::int64_t>> rootPending_;
};

// A walk that pushes is itself still outstanding, so outstanding_ cannot fall to 0 before the new
// piece is counted.
void SubtreeCounter::push(Piece piece)
{
    rootPending_[piece.root].fetch_add(1);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(piece));
        ++outstanding_;
    }
    workArrived_.notify_one();
}

// Takes mutex_, so no caller may hold it. Setting stopping_ under the lock keeps a thread that has
// just tested its wait condition from missing the wake-up.
void SubtreeCounter::stop(std::atomic<bool> &reason)
{
    reason = true;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workArrived_.notify_all();
    finished_.notify_all();
}

// Adds a batch to the shared total and returns false once any thread has stopped the count. The
// budget may be overrun: with 10000 calls allowed, totals of 4096 and 8192 pass, and 12288 stops.
bool SubtreeCounter::publish(std::int64_t calls)
{
    const std::int64_t total = total_.fetch_add(calls) + calls;
    if (control_.stop.stop_requested())
        stop(cancelled_);
    else if (total > control_.callBudget)
        stop(overBudget_);
    return !stopping_;
}

void SubtreeCounter::work(std::int64_t *callsPerDepth)
{
    for (;;) {
        Piece piece;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            // An empty queue alone does not end a worker, because a running piece may still offer
            // work; it leaves when nothing is outstanding or the count stops.
            workArrived_.wait(lock, [this] { return stopping_ || !queue_.empty() || outstanding_ == 0; });
            --idle_;
            if (stopping_ || queue_.empty())
                return;
            piece = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, since push and stop take it themselves.
        runPiece(piece, callsPerDepth);
        std::lock_guard lock(mutex_);
        if (--outstanding_ == 0) {
            workArrived_.notify_all();
            finished_.notify_all();
        }
    }
}

// Gives an idle thread the untried kinds of the shallowest open call that can still place one.
void SubtreeCounter::offerWork(const Piece &piece, Walk &walk)
{
    std::array<std::int32_t, KindCount + 1> count = walk.count;
    int shallowest = 0;
    // Starts above the call just entered and rewinds the counts one pennant at a time. The search
    // goes on upward after a hit, so the last hit is the shallowest call.
    for (int depth = walk.depth - 1; depth >= walk.top; --depth) {
        ++count[static_cast<std::size_t>(walk.chain[depth])]; // the counts that call saw
        const int neighbour = walk.chain[depth - 1];
        for (int kind = walk.trying[depth] + 1; kind <= walk.limit[depth]; ++kind) {
            if (count[static_cast<std::size_t>(kind)] >= 1 && kind != neighbour) {
                shallowest = depth;
                break;
            }
        }
    }
    if (shallowest == 0)
        return;
    // With trying at 2 and the limit at 5, the new piece gets kinds 3 to 5 and this walk keeps
    // only the subtree of kind 2 that it is in.
    Piece given{piece.root, {}, walk.trying[shallowest] + 1, walk.limit[shallowest], false};
    given.prefix.assign(walk.chain.begin() + 1, walk.chain.begin() + shallowest);
    // Lowered only after the piece has read the old limit, and before it is queued, so no kind is
    // counted twice or lost.
    walk.limit[shallowest] = walk.trying[shallowest];
    push(std::move(given));
}

// Replays the prefix on the full stock, then walks all calls below it by the plain rules, without
// look-ahead. At most one call in each Chunk leads to the shared total and a possible split.
void SubtreeCounter::runPiece(const Piece &piece, std::int64_t *callsPerDepth)
{
    Walk walk;
    for (int kind = 1; kind <= KindCount; ++kind)
        walk.count[static_cast<std::size_t>(kind)] = stock_.Bestand[kind];
    walk.top = static_cast<int>(piece.prefix.size()) + 1;
    for (int position = 1; position < walk.top; ++position) {
        walk.chain[position] = piece.prefix[static_cast<std::size_t>(position - 1)];
        --walk.count[static_cast<std::size_t>(walk.chain[position])];
    }
    std::int64_t left = stock_.pennantsToPlace() - (walk.top - 1);
    std::int32_t *count = walk.count.data();
    std::int8_t *chain = walk.chain.data();
    std::int8_t *trying = walk.trying.data();
    std::int8_t *limit = walk.limit.data();
    int depth = walk.top;
    trying[depth] = static_cast<std::int8_t>(piece.first - 1);
    limit[depth] = static_cast<std::int8_t>(piece.last);
    std::int64_t calls = 0;
    std::int64_t past = 0;
    std::int64_t unpublished = 0;
    bool entering = piece.countsEntry;
    bool stopped = false;
    for (;;) {
        if (entering) {
            entering = false;
            ++calls;
            ++callsPerDepth[depth];
            if (++unpublished == Chunk) {
                unpublished = 0;
                if (!publish(Chunk)) {
                    stopped = true;
                    break;
                }
                // A stale value does no harm: an idle thread missed now is seen at the next chunk.
                if (idle_.load(std::memory_order_relaxed) > 0) {
                    walk.depth = depth;
                    offerWork(piece, walk);
                }
            }
            // No root holds a chain; a call past the last position is a dead end at once.
            if (depth > PositionCount) {
                ++past;
                trying[depth] = limit[depth];
            } else if (left == 0) {
                trying[depth] = limit[depth];
            }
        }
        const int neighbour = chain[depth - 1];
        const int last = limit[depth];
        int kind = trying[depth] + 1;
        while (kind <= last && (count[kind] < 1 || kind == neighbour))
            ++kind;
        if (kind <= last) {
            trying[depth] = static_cast<std::int8_t>(kind);
            chain[depth] = static_cast<std::int8_t>(kind);
            --count[kind];
            --left;
            ++depth;
            trying[depth] = 0;
            // Set anew for each call, because an earlier call at this depth may have had its limit
            // lowered.
            limit[depth] = static_cast<std::int8_t>(kinds_);
            entering = true;
            continue;
        }
        // The piece's own call has no more kinds; the pennant before it belongs to the prefix and
        // stays.
        if (depth == walk.top)
            break;
        trying[depth] = 0;
        --depth;
        ++count[chain[depth]];
        ++left;
        chain[depth] = 0;
    }
    if (!stopped)
        publish(unpublished);
    // Added even after a stop, so an incomplete root reports the calls counted so far.
    rootCalls_[piece.root].fetch_add(calls);
    rootPast_[piece.root].fetch_add(past);
    if (!stopped)
        rootPending_[piece.root].fetch_sub(1);
}

SubtreeCounts SubtreeCounter::run(const std::vector<std::vector<std::int8_t>> &roots, unsigned threads)
{
    // Queued before any worker starts; otherwise a worker could find nothing outstanding and
    // leave.
    for (std::size_t root = 0; root < roots.size(); ++root)
        push(Piece{root, roots[root], 1, kinds_, true});
    // hardware_concurrency may return 0, and at least one worker is needed.
    threads = std::max(threads, 1u);
    std::vector<std::vector<std::int64_t>> perThread(threads, std::vector<std::int64_t>(PositionCount + 2));
    {
        std::vector<std::jthread> workers;
        for (unsigned thread = 0; thread < threads; ++thread)
            workers.emplace_back([this, &perThread, thread] { work(perThread[thread].data()); });
        // Declared after the workers, so it is released before their destructors join them; held
        // through the join, it would block workers that need the mutex.
        std::unique_lock lock(mutex_);
        while (outstanding_ > 0 && !stopping_) {
            // The timeout lets this thread notice a stop request and report progress while pieces
            // are still running. Both happen unlocked, as stop needs the mutex.
            finished_.wait_for(lock, std::chrono::milliseconds(20));
            lock.unlock();
            if (control_.stop.stop_requested())
                stop(cancelled_);
            else if (control_.progress)
                control_.progress(total_.load());
            lock.lock();
        }
    }
    SubtreeCounts counts;
    counts.callsPerDepth.assign(PositionCount + 2, 0);
    for (const auto &callsPerDepth : perThread)
        for (std::size_t depth = 0; depth < callsPerDepth.size(); ++depth)
            counts.callsPerDepth[depth] += callsPerDepth[depth];
    for (std::size_t root = 0; root < roots.size(); ++root) {
        const std::int64_t calls = rootCalls_[root].load();
        counts.calls.push_back(calls);
        // An ordinary call takes one step per kind and one for its return, a call past the end
        // only the return. With 3 kinds and 10 calls, 2 of them past the end, that is 40 - 6 = 34
        // steps.
        counts.steps.push_back(calls * (kinds_ + 1) - rootPast_[root].load() * kinds_);
        counts.complete.push_back(rootPending_[root].load() == 0);
        counts.result.calls += calls;
    }
    counts.result.budget = control_.callBudget;
    // Both flags can be set by different threads; a cancellation then takes precedence.
    counts.result.status = cancelled_ ? RunStatus::Cancelled
        : overBudget_                 ? RunStatus::OverBudget
                                      : RunStatus::Complete;
    return counts;
}

} // namespace

// Blocks until the workers have joined. The results stand in the order of roots, and after a stop
// complete tells which of them are whole.
SubtreeCounts countSubtrees(const StockModel &stock, const std::vector<std::vector<std::int8_t>> &roots,
                            const RunControl &control, unsigned threads)
{
    SubtreeCounter counter(stock, control, roots.size());
    return counter.run(roots, threads);
}

} // namespace wimpel
