// Gives the process its three standard descriptors, so that nothing it opens later takes
// their numbers.
#pragma once

namespace wimpel {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed. A program started
// with stderr closed would otherwise find its signal socket or its display connection on
// descriptor 2, where the first warning that Qt prints would corrupt it.
void openClosedStandardStreams();

} // namespace wimpel
