// The session bus probe: the first words of a D-Bus authentication over a Unix socket, with
// a deadline.
#include "startup/session_bus_probe.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace wimpel {

namespace {

using Clock = std::chrono::steady_clock;

struct SocketAddress {
    sockaddr_un address = {};
    socklen_t length = 0;
};

// An address value with its %XX escapes decoded; nothing when an escape is broken.
std::optional<std::string> unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '%') {
            text += value[at];
            continue;
        }
        unsigned char byte = 0;
        const char *digits = value.data() + at + 1;
        if (at + 2 >= value.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return std::nullopt;
        text += static_cast<char>(byte);
        at += 2;
    }
    return text;
}

// The socket that a "unix:" entry names by path= or abstract=; nothing for any other entry.
std::optional<SocketAddress> unixSocket(std::string_view entry)
{
    constexpr std::string_view method = "unix:";
    if (!entry.starts_with(method))
        return std::nullopt;
    entry.remove_prefix(method.size());
    while (!entry.empty()) {
        const std::string_view pair = entry.substr(0, entry.find(','));
        entry.remove_prefix(std::min(entry.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        if (equals == std::string_view::npos || (key != "path" && key != "abstract"))
            continue;
        const std::optional<std::string> name = unescaped(pair.substr(equals + 1));
        SocketAddress socket;
        socket.address.sun_family = AF_UNIX;
        // An abstract name starts with a NUL in place of the path's first character.
        const std::size_t start = key == "abstract" ? 1 : 0;
        if (!name || name->empty() || start + name->size() >= sizeof socket.address.sun_path)
            return std::nullopt;
        std::memcpy(socket.address.sun_path + start, name->data(), name->size());
        socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + name->size());
        return socket;
    }
    return std::nullopt;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return descriptor; }

private:
    int descriptor;
};

enum class Connection { taken, refused, queueFull };

// A listening socket whose queue is full refuses a connection that does not wait; libdbus's
// would wait, so this retries until the deadline.
Connection connectTo(const Descriptor &socket, const SocketAddress &to, Clock::time_point deadline)
{
    for (;;) {
        if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&to.address), to.length) == 0)
            return Connection::taken;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return Connection::refused;
        if (Clock::now() >= deadline)
            return Connection::queueFull;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Whether anything comes back, words or the end of the connection, before the deadline.
bool answers(const Descriptor &socket, Clock::time_point deadline)
{
    // The NUL that a client sends first, and a request for the mechanisms: any bus replies.
    constexpr char request[] = "\0AUTH\r\n";
    if (::send(socket.get(), request, sizeof request - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof request - 1))
        return true; // the bus has gone, and libdbus learns that at once as well
    pollfd watched = {socket.get(), POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready =
            ::poll(&watched, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return true;
    }
}

} // namespace

bool busIsSilent(std::string_view address, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    while (!address.empty()) {
        const std::string_view entry = address.substr(0, address.find(';'));
        address.remove_prefix(std::min(address.size(), entry.size() + 1));
        if (entry.empty())
            continue;
        const std::optional<SocketAddress> to = unixSocket(entry);
        if (!to)
            return false;
        const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket.get() < 0)
            return false;
        switch (connectTo(socket, *to, deadline)) {
        case Connection::refused:
            continue;
        case Connection::queueFull:
            return true;
        case Connection::taken:
            return !answers(socket, deadline);
        }
    }
    return false;
}

} // namespace wimpel
