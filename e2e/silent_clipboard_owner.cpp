// Takes the X clipboard and never answers a request for it, as a program that hangs while it
// holds the clipboard does; prints a line for each request and runs until it is killed.
#include "testing/xcb_tools.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t *connection = connectToDisplay();
    if (!connection)
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = internAtom(connection, "CLIPBOARD");
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    const auto cookie = xcb_get_selection_owner(connection, clipboard);
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(connection, cookie, nullptr),
                                                          &std::free);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "cannot take the clipboard\n");
        return 1;
    }
    std::puts("owned");
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            std::puts("request");
            std::fflush(stdout);
        }
        std::free(event);
    }
    return 0;
}
