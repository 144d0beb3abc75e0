// Asks an X window whether its program still answers, as a window manager asks: a
// _NET_WM_PING client message, which the program's event loop sends back to the root window.
// Exits 0 when the answer comes within the given seconds, 1 when it does not.
#include "testing/xcb_tools.h"

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

bool isAnswer(const xcb_generic_event_t &event, xcb_atom_t ping, xcb_window_t window, std::uint32_t token)
{
    if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto &message = reinterpret_cast<const xcb_client_message_event_t &>(event);
    return message.data.data32[0] == ping && message.data.data32[1] == token && message.data.data32[2] == window;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW-ID SECONDS\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = connectToDisplay();
    if (!connection)
        return 1;
    const xcb_window_t window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Qt sends the answer to the root window's structure listeners (and the window manager).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);

    const xcb_atom_t ping = internAtom(connection, "_NET_WM_PING");
    const std::uint32_t token = 0x51ED;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = ping;
    message.data.data32[1] = token;
    message.data.data32[2] = window;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    bool answered = false;
    while (!answered && !xcb_connection_has_error(connection)) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            answered = answered || isAnswer(*event, ping, window, token);
            std::free(event);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (answered || left.count() <= 0)
            break;
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
    xcb_disconnect(connection);
    if (!answered)
        std::fprintf(stderr, "window %s did not answer a ping within %s s\n", argv[1], argv[2]);
    return answered ? 0 : 1;
}
