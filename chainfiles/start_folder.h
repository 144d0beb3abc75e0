// The folder in which the save and print dialogs start.
#pragma once

#include <QString>

namespace wimpel {

// The home folder when HOME names a folder that can be written into; else the current
// folder if it can be; else /tmp. Never the root folder, into which a user cannot save and
// root should not.
QString dialogStartFolder();

} // namespace wimpel
