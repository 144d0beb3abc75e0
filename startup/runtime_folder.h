// The stand-in runtime folder that Qt makes when XDG_RUNTIME_DIR names no folder it can use.
#pragma once

#include <QString>

namespace wimpel {

// Qt's platform start looks into the runtime folder (for a sandbox marker) and, when
// XDG_RUNTIME_DIR is unset or names anything but a folder of the user's own, first creates
// $TMPDIR/runtime-$USER for that look. The program stores nothing, so it removes that folder
// again at its end if it made it and left it empty: on its return from main, on exit()
// (which Qt calls when the display goes away) and on the paths that end the start at once.
// Made before the application object, destroyed after it.
class StandInRuntimeFolder {
public:
    StandInRuntimeFolder();
    ~StandInRuntimeFolder();
    StandInRuntimeFolder(const StandInRuntimeFolder &) = delete;
    StandInRuntimeFolder &operator=(const StandInRuntimeFolder &) = delete;
};

// Removes the stand-in folder if this run may have made it; async-signal-safe, for a
// handler that ends the process.
void removeStandInRuntimeFolder() noexcept;

} // namespace wimpel
