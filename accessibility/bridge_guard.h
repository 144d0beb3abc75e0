// A guard in front of Qt 6.4's AT-SPI bridge: once the bridge is on the accessibility bus, the
// guard takes the bridge's place there, answers the calls on which the bridge would crash, hang
// or not answer at all, and hands every other call on to the bridge unchanged.
#pragma once

namespace wimpel {

// Call before the event loop runs; the guard comes when the bridge does.
void guardAtSpiBridge();

} // namespace wimpel
