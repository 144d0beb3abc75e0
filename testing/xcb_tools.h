// Small xcb helpers shared by the X tools of the end-to-end tests and the benchmarks.
#pragma once

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// xcb replies are malloc'd and freed with free().
template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

inline xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The connection to the display that DISPLAY names, or nullptr after saying why not.
inline xcb_connection_t *connectToDisplay()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection))
        return connection;
    std::fprintf(stderr, "cannot connect to the X display\n");
    xcb_disconnect(connection);
    return nullptr;
}
