// Prints the X clipboard's text as UTF-8, for the end-to-end tests, which have no clipboard
// program of their own; exits with 1 when its owner gives no text within two seconds.
#include "testing/xcb_tools.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Makes the window that stands as requestor: the owner's answer is stored as a property on it. It
// is never mapped, so nothing appears on the screen.
xcb_window_t makeWindow(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    return window;
}

// Gives the program's exit status: 0 once the text is written, 1 on refusal, a failed read or the
// deadline.
int printText(xcb_connection_t *connection)
{
    const xcb_window_t window = makeWindow(connection);
    const xcb_atom_t property = internAtom(connection, "WIMPEL_CLIPBOARD_TEXT");
    xcb_convert_selection(connection, window, internAtom(connection, "CLIPBOARD"),
                          internAtom(connection, "UTF8_STRING"), property, XCB_CURRENT_TIME);
    // Requests wait in xcb's buffer, and polling does not send them; without the flush the owner
    // might never be asked.
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        const XcbReply<xcb_generic_event_t> event(xcb_poll_for_event(connection), &std::free);
        // Null means that no event is queued yet; the short sleep keeps the loop from spinning
        // until the deadline.
        if (!event) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // The top bit marks events sent by another client, as an owner's answer is: 159 & 0x7f
        // gives 31, XCB_SELECTION_NOTIFY. Property changes are passed over.
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        if (reinterpret_cast<const xcb_selection_notify_event_t *>(event.get())->property == XCB_ATOM_NONE) {
            std::fprintf(stderr, "the clipboard holds no text\n");
            return 1;
        }
        // The length counts 32-bit units, so 1 << 20 asks for up to 4 MiB.
        const auto cookie = xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20);
        const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
        if (!reply)
            return 1;
        std::fwrite(xcb_get_property_value(reply.get()), 1, xcb_get_property_value_length(reply.get()), stdout);
        return 0;
    }
    std::fprintf(stderr, "the clipboard's owner did not answer\n");
    return 1;
}

} // namespace

int main()
{
    xcb_connection_t *connection = connectToDisplay();
    if (!connection)
        return 1;
    const int status = printText(connection);
    xcb_disconnect(connection);
    return status;
}
