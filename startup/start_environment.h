// What the start routine checks and settles in the environment before Qt starts: a display
// to show the window on, a session bus that answers or none, and a scale Qt can use.
#pragma once

#include <string>

namespace wimpel {

// Whether a display is named at all: DISPLAY, WAYLAND_DISPLAY or a platform chosen with
// QT_QPA_PLATFORM. Without one Qt would abort with a misleading message.
bool displayNamed();

// The line that says how to give the program a display.
extern const char noDisplayMessage[];

// The line for a display that is named but cannot be used: it names the settings that chose
// it and says how to give one that works.
std::string unusableDisplayMessage();

// With no session bus address, libdbus would start a bus of its own (dbus-launch) for the
// accessibility bridge, which outlives the program and writes into the home folder. Where
// no session bus exists, this names an address that fails at once, so accessibility
// simply stays off; an existing bus is used as before. A bus that takes the connection and
// does not answer within 1.5 s, as a stopped one, is set aside the same way, with a
// line that says so: libdbus would wait for it without end, and the window with it.
void settleSessionBus();

// Qt takes any number for QT_SCALE_FACTOR, and at 0, a negative, infinite or NaN scale shows
// no usable window; a text that is no number it ignores without a word. Such a setting is
// dropped with a line that says so, and the window comes at the screen's own scale.
void dropUnusableScale();

} // namespace wimpel
