// Each step told in a German sentence with its numbers: the one text that the step-by-step
// view shows and the tests read.
#pragma once

#include "searchtrace/trace_state.h"

#include <string>

namespace wimpel {

// Why a kind is rejected or cut, or what a placement, a return and the completion do. A
// cut names the kind with the most pennants beyond its share of the positions left: half
// rounded up, or for the kind just placed half rounded down.
std::string stepReason(const Step &step);

} // namespace wimpel
