// The German text of a run's call count.
#include "searchtrace/run_control.h"

namespace wimpel {

// Words a run's status in German: over budget it names the budget instead of the calls, and after
// "nach" the plural takes the dative, "Aufrufen".
std::string callCountText(const RunResult &result)
{
    switch (result.status) {
    case RunStatus::Complete:
        return std::to_string(result.calls) + (result.calls == 1 ? " Aufruf" : " Aufrufe");
    case RunStatus::OverBudget:
        return "mehr als " + std::to_string(result.budget) + " Aufrufe";
    case RunStatus::Cancelled:
        return "abgebrochen nach " + std::to_string(result.calls) + (result.calls == 1 ? " Aufruf" : " Aufrufen");
    }
    return {};
}

} // namespace wimpel
