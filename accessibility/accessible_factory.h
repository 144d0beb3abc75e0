// Installs the window's own accessible interfaces in place of Qt's for its controls, and the
// guard in front of Qt's AT-SPI bridge.
#pragma once

namespace wimpel {

void installAccessibleInterfaces();

} // namespace wimpel
