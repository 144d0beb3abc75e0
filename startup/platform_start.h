// The platform's start inside the application object's constructor: what it prints is held
// back until it has succeeded, and a display that cannot be used ends the program with one
// line and exit code 1, where Qt would print five and abort.
#pragma once

// Qt tells that no platform plugin could be started by a fatal message, after the warnings
// of each plugin it tried; some plugins' libraries write to stderr themselves. So stderr is
// a memory file during the start, and Qt's fatal message ends the process with the line of
// unusableDisplayMessage() alone. A start that succeeds gets all it held written out.

namespace wimpel {

// Around the construction of the application object, with nothing between them.
void beginPlatformStart();
void endPlatformStart();

// Writes what the start holds to the real stderr and stops holding; nothing when nothing is
// held. Async-signal-safe, for a handler that ends the process during the start.
void releaseHeldOutput() noexcept;

} // namespace wimpel
