// What every operation over a whole search takes and gives: a budget of calls, a stop
// request, progress reports, and whether it ran to the end.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

namespace wimpel {

struct RunControl {
    std::int64_t callBudget = 1'000'000'000; // the calls counted at most, all threads together
    std::stop_token stop;                    // a request ends the run within milliseconds
    // Called now and then, from the thread that runs the operation, with the calls counted so far.
    std::function<void(std::int64_t calls)> progress;
};

enum class RunStatus {
    Complete,   // the search was counted to its end
    OverBudget, // it needs more calls than the budget
    Cancelled,  // the stop request came first
};

struct RunResult {
    RunStatus status = RunStatus::Complete;
    std::int64_t calls = 0; // counted; for a complete run the search's calls
    std::int64_t budget = 0;
};

// "41531757 Aufrufe", "mehr als 1000000000 Aufrufe", "abgebrochen nach 5000 Aufrufen".
std::string callCountText(const RunResult &result);

} // namespace wimpel
