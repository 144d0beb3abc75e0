// The session bus probe against sockets that stand in for buses: one that never answers,
// one that answers, one that closes, dead and missing ones, in the address forms libdbus
// takes.
#include "startup/session_bus_probe.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <ostream>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace wimpel;

namespace {

// How long a silent bus is given: the probe waits it out whole, so it is short.
constexpr std::chrono::milliseconds patience(200);
// How long a bus that answers or closes is given: the probe returns at the answer, which a
// busy machine may delay past the short patience.
constexpr std::chrono::milliseconds answerBound(10'000);

// A Unix socket at a path, or under an abstract name when the name starts with "@".
int boundSocket(const std::string &name)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    if (name.front() == '@')
        address.sun_path[0] = '\0';
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr *>(&address), length), 0) << name;
    return socket;
}

bool readable(int socket)
{
    pollfd watched = {socket, POLLIN, 0};
    return ::poll(&watched, 1, 10'000) == 1;
}

// Takes one connection and, once the client's request has come, either answers it as a bus
// does or closes it.
std::thread serveOnce(int listening, bool answer)
{
    return std::thread([listening, answer] {
        if (!readable(listening))
            return;
        const int connection = ::accept(listening, nullptr, nullptr);
        if (connection < 0)
            return; // shut down at the test's end
        if (answer && readable(connection)) {
            char request[64];
            [[maybe_unused]] const auto received = ::recv(connection, request, sizeof request, 0);
            constexpr char reply[] = "REJECTED EXTERNAL\r\n";
            [[maybe_unused]] const auto sent = ::send(connection, reply, sizeof reply - 1, MSG_NOSIGNAL);
            readable(connection); // until the client has gone
        }
        ::close(connection);
    });
}

// "%2F" for every "/": the escaped form of the same path.
std::string escaped(const std::string &path)
{
    std::string text;
    for (const char character : path)
        text += character == '/' ? std::string("%2F") : std::string(1, character);
    return text;
}

class BusProbe : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/bus-probe-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        const std::string abstract = "@" + folder + "-abstract";
        for (const auto &[key, name] : std::map<std::string, std::string>{{"{silent}", folder + "/silent"},
                                                                          {"{silent-abstract}", abstract},
                                                                          {"{answering}", folder + "/answering"},
                                                                          {"{closing}", folder + "/closing"}}) {
            const int socket = boundSocket(name);
            ASSERT_EQ(::listen(socket, 8), 0);
            // A shut-down socket wakes its server, and accept must not wait then.
            ::fcntl(socket, F_SETFL, O_NONBLOCK);
            sockets[key] = socket;
            names[key] = name.front() == '@' ? name.substr(1) : name;
        }
        ::close(boundSocket(folder + "/dead")); // bound once, never listened on
        names["{dead}"] = folder + "/dead";
        names["{missing}"] = folder + "/missing";
        names["{silent-escaped}"] = escaped(names["{silent}"]);
        servers.push_back(serveOnce(sockets["{answering}"], true));
        servers.push_back(serveOnce(sockets["{closing}"], false));
    }

    void TearDown() override
    {
        // A server whose connection never came ends when its socket is shut down.
        for (const auto &[key, socket] : sockets)
            ::shutdown(socket, SHUT_RDWR);
        for (std::thread &server : servers)
            server.join();
        for (const auto &[key, socket] : sockets)
            ::close(socket);
        std::filesystem::remove_all(folder);
    }

    // The address with each placeholder replaced by its socket's name.
    std::string address(std::string text) const
    {
        for (const auto &[key, name] : names)
            for (std::size_t at; (at = text.find(key)) != std::string::npos;)
                text.replace(at, key.size(), name);
        return text;
    }

    std::string folder;
    std::map<std::string, int> sockets;
    std::map<std::string, std::string> names;
    std::vector<std::thread> servers;
};

struct Case {
    const char *label;
    const char *address;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.address;
}

class SilentBus : public BusProbe, public testing::WithParamInterface<Case> {};
class AnsweringOrNoBus : public BusProbe, public testing::WithParamInterface<Case> {};

TEST_P(SilentBus, IsSilent)
{
    EXPECT_TRUE(busIsSilent(address(GetParam().address), patience)) << address(GetParam().address);
}

TEST_P(AnsweringOrNoBus, IsNotSilent)
{
    EXPECT_FALSE(busIsSilent(address(GetParam().address), answerBound)) << address(GetParam().address);
}

std::string label(const testing::TestParamInfo<Case> &info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Addresses, SilentBus,
                         testing::Values(Case{"Path", "unix:path={silent}"},
                                         Case{"AbstractName", "unix:abstract={silent-abstract}"},
                                         Case{"EscapedPath", "unix:path={silent-escaped}"},
                                         Case{"GuidBeforeThePath", "unix:guid=0123abcd,path={silent}"},
                                         Case{"AfterADeadSocket", "unix:path={dead};unix:path={silent}"},
                                         Case{"AfterAMissingSocket", "unix:path={missing};;unix:path={silent}"},
                                         Case{"BeforeAnAnsweringOne", "unix:path={silent};unix:path={answering}"}),
                         label);

INSTANTIATE_TEST_SUITE_P(Addresses, AnsweringOrNoBus,
                         testing::Values(Case{"Answering", "unix:path={answering}"},
                                         Case{"ClosingTheConnection", "unix:path={closing}"},
                                         Case{"AnsweringBeforeASilentOne", "unix:path={answering};unix:path={silent}"},
                                         Case{"DeadSocket", "unix:path={dead}"},
                                         Case{"MissingSocket", "unix:path={missing}"},
                                         Case{"OtherTransportFirst", "tcp:host=127.0.0.1,port=9;unix:path={silent}"},
                                         Case{"UnixWithoutASocket", "unix:tmpdir=/tmp;unix:path={silent}"},
                                         Case{"BrokenEscape", "unix:path=%2;unix:path={silent}"},
                                         Case{"Disabled", "disabled:"}, Case{"Empty", ""}),
                         label);

// A bus whose queue stays full takes no connection; libdbus would wait for it without end.
TEST_F(BusProbe, AQueueThatStaysFullIsSilent)
{
    const int full = boundSocket(folder + "/full");
    ASSERT_EQ(::listen(full, 0), 0);
    const int queued = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un to = {};
    to.sun_family = AF_UNIX;
    const std::string path = folder + "/full";
    std::memcpy(to.sun_path, path.data(), path.size());
    ASSERT_EQ(::connect(queued, reinterpret_cast<sockaddr *>(&to), sizeof to), 0);

    EXPECT_TRUE(busIsSilent("unix:path=" + path, patience));
    ::close(queued);
    ::close(full);
}

} // namespace
