// Starts a command and measures the time until a window of the given name is mapped, then
// closes that window's process with SIGTERM and waits for the command to end.
// Usage: wait_for_map NAME COMMAND [ARGUMENT...]; prints the milliseconds on stdout.
#include "testing/xcb_tools.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

XcbReply<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    const auto cookie = xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    return {xcb_get_property_reply(connection, cookie, nullptr), &std::free};
}

std::string windowName(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply = property(connection, window, XCB_ATOM_WM_NAME);
    if (!reply)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

pid_t windowProcess(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply = property(connection, window, internAtom(connection, "_NET_WM_PID"));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return static_cast<pid_t>(*static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())));
}

// Waits for the map of a window named name; returns its process, or 0 when the command
// ended first.
pid_t waitForMap(xcb_connection_t *connection, const std::string &name, pid_t command)
{
    pollfd connectionEnd{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto window = reinterpret_cast<const xcb_map_notify_event_t *>(event.get())->window;
            if (windowName(connection, window) == name) {
                const pid_t owner = windowProcess(connection, window);
                return owner != 0 ? owner : command;
            }
        }
        if (waitpid(command, nullptr, WNOHANG) == command)
            return 0;
        poll(&connectionEnd, 1, 100);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s NAME COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = connectToDisplay();
    if (!connection)
        return 1;
    // Top-level windows are children of the root: their maps are reported to its watchers.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::free(xcb_request_check(connection,
                                xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));

    const auto start = std::chrono::steady_clock::now();
    const pid_t command = fork();
    if (command == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const pid_t owner = waitForMap(connection, argv[1], command);
    if (owner == 0) {
        std::fprintf(stderr, "the command ended before a window named %s was mapped\n", argv[1]);
        return 1;
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", elapsed.count());
    std::fflush(stdout);

    kill(owner, SIGTERM);
    int status = 0;
    waitpid(command, &status, 0);
    xcb_disconnect(connection);
    return 0;
}
