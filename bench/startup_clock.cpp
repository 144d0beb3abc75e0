// Starts a command and measures, from the fork, the time until its window is first mapped
// and until the first thing is drawn into it, then ends the window's process with SIGTERM
// and reports the command's peak resident memory: bench/startup.sh's clock.
// Usage: startup_clock COMMAND [ARGUMENT...]; prints "MAP-MS PAINT-MS PEAK-KB" on stdout.
//
// Every window that becomes a child of the root is watched from its creation: its own map
// (reported to the window itself, so a window manager's frame around it changes nothing)
// and its first damage. The window followed is the first one mapped whose _NET_WM_PID is
// the command or a process below it; a window manager's frames carry no such process.
#include "testing/xcb_tools.h"

#include <xcb/damage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A start that shows nothing within this time has failed.
constexpr std::chrono::seconds patience(20);

pid_t windowProcess(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    const auto cookie = xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return static_cast<pid_t>(*static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())));
}

pid_t parentProcess(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(status)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold anything; the state and the parent follow its end.
    const auto nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    char state = 0;
    int parent = 0;
    return std::sscanf(text.c_str() + nameEnd + 1, " %c %d", &state, &parent) == 2 ? parent : 0;
}

bool isWithin(pid_t process, pid_t command)
{
    for (int depth = 0; process > 1 && depth < 64; ++depth, process = parentProcess(process))
        if (process == command)
            return true;
    return false;
}

double millisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Start {
    xcb_window_t window = XCB_WINDOW_NONE;
    pid_t owner = 0;
    double mapped = 0;
    double painted = 0;
};

class Watcher {
public:
    Watcher(xcb_connection_t *connection, std::uint8_t damageEvents)
        : connection(connection), damageNotify(damageEvents + XCB_DAMAGE_NOTIFY),
          pidAtom(internAtom(connection, "_NET_WM_PID"))
    {
    }

    // Waits until the command's window is mapped and painted; false when the command ended or
    // the time ran out first.
    bool follow(pid_t command, Clock::time_point start, Start &result)
    {
        pollfd connectionEnd{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (Clock::now() - start < patience) {
            while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
                handle(*event, command, start, result);
                if (result.painted > 0)
                    return true;
            }
            if (xcb_connection_has_error(connection) || waitpid(command, nullptr, WNOHANG) == command)
                return false;
            poll(&connectionEnd, 1, 50);
        }
        return false;
    }

private:
    void handle(const xcb_generic_event_t &event, pid_t command, Clock::time_point start, Start &result)
    {
        const auto type = static_cast<std::uint8_t>(event.response_type & 0x7f);
        if (type == XCB_CREATE_NOTIFY) {
            watch(reinterpret_cast<const xcb_create_notify_event_t &>(event).window);
        } else if (type == XCB_MAP_NOTIFY && result.window == XCB_WINDOW_NONE) {
            const xcb_window_t window = reinterpret_cast<const xcb_map_notify_event_t &>(event).window;
            const pid_t owner = windowProcess(connection, window, pidAtom);
            if (owner == 0 || !isWithin(owner, command))
                return;
            result.window = window;
            result.owner = owner;
            result.mapped = millisecondsSince(start, Clock::now());
            if (const auto damage = firstDamage.find(window); damage != firstDamage.end())
                result.painted = damage->second;
        } else if (type == damageNotify) {
            const xcb_window_t window = reinterpret_cast<const xcb_damage_notify_event_t &>(event).drawable;
            const double now = millisecondsSince(start, Clock::now());
            if (window == result.window && result.painted == 0)
                result.painted = now;
            firstDamage.emplace(window, now);
        }
    }

    // Its own map and its first drawing, reported once until the damage is subtracted; the
    // window's own mask is this connection's alone.
    void watch(xcb_window_t window)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection, xcb_generate_id(connection), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection);
    }

    xcb_connection_t *connection;
    std::uint8_t damageNotify;
    xcb_atom_t pidAtom;
    std::map<xcb_window_t, double> firstDamage;
};

// The first event number of the damage extension, or 0 when the display lacks it.
std::uint8_t damageEvents(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return 0;
    const auto cookie = xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION);
    std::free(xcb_damage_query_version_reply(connection, cookie, nullptr));
    return extension->first_event;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = connectToDisplay();
    if (!connection)
        return 1;
    const std::uint8_t damage = damageEvents(connection);
    if (damage == 0) {
        std::fprintf(stderr, "the display has no DAMAGE extension\n");
        return 1;
    }
    // Top-level windows are created as children of the root: their creations are reported
    // to its watchers.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::free(xcb_request_check(connection,
                                xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
    Watcher watcher(connection, damage);

    const auto start = Clock::now();
    const pid_t command = fork();
    if (command == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Start result;
    const bool shown = watcher.follow(command, start, result);
    if (!shown)
        std::fprintf(stderr, "%s showed no painted window\n", argv[1]);
    kill(shown ? result.owner : command, SIGTERM);
    int status = 0;
    rusage usage = {};
    wait4(command, &status, 0, &usage);
    xcb_disconnect(connection);
    if (!shown)
        return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s did not end with exit code 0 on SIGTERM\n", argv[1]);
    std::printf("%.1f %.1f %ld\n", result.mapped, result.painted, usage.ru_maxrss);
    return 0;
}
