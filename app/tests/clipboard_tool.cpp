// The X clipboard for the end-to-end tests, which have no clipboard program of their own:
// prints the clipboard's text, or takes the clipboard over and never answers, as a program
// that hangs would.
#include "testing/xcb_tools.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Makes an unmapped 1x1 window, needed only as a party to selection requests: as the requestor in
// printText, as the owner in holdSilently. An input-only window must have no border and no depth
// of its own, hence the 0 and the copied depth.
xcb_window_t makeWindow(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    return window;
}

// The clipboard's text as UTF-8 on stdout; 1 when its owner gives none within two seconds.
int printText(xcb_connection_t *connection)
{
    const xcb_window_t window = makeWindow(connection);
    const xcb_atom_t property = internAtom(connection, "WIMPEL_CLIPBOARD_TEXT");
    xcb_convert_selection(connection, window, internAtom(connection, "CLIPBOARD"),
                          internAtom(connection, "UTF8_STRING"), property, XCB_CURRENT_TIME);
    // xcb only queues requests, and polling does not send them; without this flush the conversion
    // request could sit in the buffer until the deadline.
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        // Null means that no event is waiting, so the loop sleeps briefly and looks again until
        // the deadline.
        const XcbReply<xcb_generic_event_t> event(xcb_poll_for_event(connection), &std::free);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // The top bit marks an event sent by another client, as a selection owner's answer is.
        // Such an answer arrives as 159 (31 + 128), and the mask brings it back to 31,
        // XCB_SELECTION_NOTIFY.
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        // No property means that the owner refused the conversion to UTF-8 or that the clipboard
        // has no owner.
        if (reinterpret_cast<const xcb_selection_notify_event_t *>(event.get())->property == XCB_ATOM_NONE) {
            std::fprintf(stderr, "the clipboard holds no text\n");
            return 1;
        }
        // The length counts 32-bit units, so 1 << 20 reads up to 4 MiB. The 1 deletes the property
        // once it has been read to its end.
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

// Owns the clipboard and never answers; prints "owner" once it does and "asked" for each
// request, until it is killed.
int holdSilently(xcb_connection_t *connection)
{
    const xcb_window_t window = makeWindow(connection);
    const xcb_atom_t clipboard = internAtom(connection, "CLIPBOARD");
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    // Taking a selection yields no reply, so the owner is read back to learn whether the server
    // accepted this window.
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr), &std::free);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "the clipboard could not be taken\n");
        return 1;
    }
    std::printf("owner\n");
    // A pipe is fully buffered, so without the flush a waiting test would not see the line while
    // this process lives.
    std::fflush(stdout);
    // Blocks until the next event; null, and with it the end of the loop, comes only when the
    // connection fails.
    while (const XcbReply<xcb_generic_event_t> event{xcb_wait_for_event(connection), &std::free}) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            std::printf("asked\n");
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "read" && mode != "hold") {
        std::fprintf(stderr, "usage: %s read | hold\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = connectToDisplay();
    if (!connection)
        return 1;
    const int status = mode == "read" ? printText(connection) : holdSilently(connection);
    xcb_disconnect(connection);
    return status;
}
