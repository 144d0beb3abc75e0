// The worker hands its results to the window's thread by a queued call, which Qt drops when
// the object is gone.
#include "stepwindow/trace_counting.h"

#include <QMetaObject>

namespace wimpel {

TraceCounting::TraceCounting(QObject *parent) : QObject(parent)
{
}

TraceCounting::~TraceCounting()
{
    stop();
}

void TraceCounting::stop()
{
    if (worker.joinable()) {
        worker.request_stop();
        worker.join();
    }
    ++generation; // what the stopped run posted is not its result
    running = false;
}

void TraceCounting::start(SearchTrace &trace, std::int64_t callBudget)
{
    stop();
    plain.reset();
    comparison.reset();
    calls = 0;
    running = true;
    const int run = ++generation;
    worker = std::jthread([this, &trace, callBudget, run](std::stop_token token) {
        RunControl control;
        control.callBudget = callBudget;
        control.stop = token;
        control.progress = [this](std::int64_t counted) { calls.store(counted, std::memory_order_relaxed); };
        const RunResult plainRun = trace.countPlain(control);
        RunResult comparisonRun = plainRun;
        if (plainRun.status != RunStatus::Cancelled) {
            calls = 0;
            comparisonRun = trace.compare(control);
        }
        QMetaObject::invokeMethod(
            this,
            [this, plainRun, comparisonRun, run] {
                if (run != generation)
                    return;
                plain = plainRun;
                comparison = comparisonRun;
                running = false;
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

void TraceCounting::cancel()
{
    if (worker.joinable())
        worker.request_stop();
}

} // namespace wimpel
