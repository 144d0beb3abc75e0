// The stand-in runtime folder that Qt makes when XDG_RUNTIME_DIR is unset.
#pragma once

#include <QString>

namespace wimpel {

// Qt's platform start looks into the runtime folder (for a sandbox marker) and, when
// XDG_RUNTIME_DIR is unset, first creates $TMPDIR/runtime-$USER for that look. The program
// stores nothing, so it removes that folder again at its end if it made it and left it
// empty. Made before the application object, destroyed after it.
class StandInRuntimeFolder {
public:
    StandInRuntimeFolder();
    ~StandInRuntimeFolder();
    StandInRuntimeFolder(const StandInRuntimeFolder &) = delete;
    StandInRuntimeFolder &operator=(const StandInRuntimeFolder &) = delete;

private:
    QString path; // empty when there is nothing to remove
};

} // namespace wimpel
