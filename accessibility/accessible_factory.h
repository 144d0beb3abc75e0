// Installs the window's own accessible interfaces in place of Qt's for its controls.
#pragma once

namespace wimpel {

void installAccessibleInterfaces();

} // namespace wimpel
