// Whether a session bus takes a connection and then never answers, as a stopped bus does.
#pragma once

#include <chrono>
#include <string_view>

// libdbus waits without end for a bus to answer its first words, and Qt's accessibility
// bridge makes that wait on the main thread before the window exists. The probe asks what
// libdbus would ask first, an authentication, and waits no longer than it is told.

namespace wimpel {

// Goes through a D-Bus address ("unix:path=/run/user/1000/bus", entries separated by ";")
// as libdbus does, passing over sockets that refuse the connection. True when the first one
// that takes it says nothing within `patience`, or keeps its queue full that long. False
// when it answers or closes, when none takes the connection, and when the first entry that
// could is of a transport other than a Unix socket's path or abstract name: libdbus is left
// to that one, unasked.
bool busIsSilent(std::string_view address, std::chrono::milliseconds patience);

} // namespace wimpel
