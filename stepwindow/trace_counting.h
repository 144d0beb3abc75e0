// The plain search counted in a worker thread, then the cuts' subtrees, while the window
// reads the steps already counted; a stop request or the object's end stops it.
#pragma once

#include "searchtrace/search_trace.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

namespace wimpel {

class TraceCounting : public QObject {
    Q_OBJECT

public:
    explicit TraceCounting(QObject *parent = nullptr);
    ~TraceCounting() override; // stops the worker and waits for it

    // Starts counting trace, which must outlive this object or the next start.
    void start(SearchTrace &trace, std::int64_t callBudget);
    void cancel();
    // Stops the worker and waits for it; the stopped run reports nothing.
    void stop();
    bool isRunning() const { return running; }
    // The calls counted so far by the running phase.
    std::int64_t callsCounted() const { return calls.load(std::memory_order_relaxed); }

    // Once finished: how each run ended.
    std::optional<RunResult> plainResult() const { return plain; }
    std::optional<RunResult> comparisonResult() const { return comparison; }

signals:
    void finished();

private:
    int generation = 0; // a finished run of an earlier start is dropped

    std::atomic<std::int64_t> calls{0};
    bool running = false;
    std::optional<RunResult> plain;
    std::optional<RunResult> comparison;
    std::jthread worker;
};

} // namespace wimpel
