// A signal handler may do almost nothing: it writes one byte into a socket pair, and the
// event loop, watching the other end, does the closing. Until that loop runs, nothing would
// read the byte, and a start may wait without end for a display or a bus that does not
// answer: then the handler ends the process itself.
#include "startup/signal_closer.h"

#include "startup/platform_start.h"
#include "startup/runtime_folder.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace wimpel {

namespace {

int signalSockets[2] = {-1, -1};       // written by the handler, read by the event loop
std::atomic<bool> loopWatches = false; // whether the event loop reads the sockets yet
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free atomic");

extern "C" void onSignal(int)
{
    if (!loopWatches) {
        // No window has anything to close yet; the process ends as a closed window ends it.
        releaseHeldOutput();
        removeStandInRuntimeFolder();
        ::_exit(0);
    }
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void SignalCloser::installHandlers()
{
    // A desktop program runs on when the reader of its stderr has gone, as it does with a
    // closed stderr: the write fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

SignalCloser::SignalCloser(QWidget *window) : window(window)
{
    if (signalSockets[1] < 0)
        return;
    auto *notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalCloser::closeWindow);
    QMetaObject::invokeMethod(
        this, [] { loopWatches = true; }, Qt::QueuedConnection);
}

void SignalCloser::closeWindow()
{
    char bytes[16];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    window->close();
    // An open error box runs a loop of its own. Closing the window ends a box shown over it,
    // but not one reported while no window was active; quitting closes that one too.
    QCoreApplication::quit();
}

} // namespace wimpel
