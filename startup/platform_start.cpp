// Holding the platform start's output, and its fatal message turned into one line.
#include "startup/platform_start.h"

#include "startup/runtime_folder.h"
#include "startup/start_environment.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

// Present only where a sanitizer's runtime is linked; it reports onto stderr and then ends
// the process without a signal.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace wimpel {

namespace {

// Set at the start's beginning, taken by whoever ends the hold first: the start's end, a
// signal handler or a fatal message, on whichever thread.
std::atomic<int> heldOutput = -1;        // the memory file that stands in for stderr
std::atomic<int> realStandardError = -1; // the real stderr, kept under another number
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free atomic");

QtMessageHandler qtHandler = nullptr; // Qt's own, which prints

void writeAll(const char *bytes, std::size_t count) noexcept
{
    while (count > 0) {
        const ssize_t written = ::write(STDERR_FILENO, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // no stderr to write to; nothing else to tell it by
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

// Puts the real stderr back and writes the held output onto it when asked.
void restoreStandardError(bool writeHeld) noexcept
{
    const int real = realStandardError.exchange(-1);
    if (real < 0)
        return;
    const int held = heldOutput.exchange(-1);
    ::dup2(real, STDERR_FILENO);
    ::close(real);
    char buffer[4096];
    ssize_t read = 0;
    for (off_t offset = 0; writeHeld && (read = ::pread(held, buffer, sizeof buffer, offset)) > 0; offset += read)
        writeAll(buffer, static_cast<std::size_t>(read));
    ::close(held);
}

void onStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        restoreStandardError(false);
        const std::string line = unusableDisplayMessage();
        writeAll(line.data(), line.size());
        removeStandInRuntimeFolder();
        // What a failed start returns; Qt would abort, in the middle of its constructor.
        ::_exit(1);
    }
    // Any other fatal message aborts the process: what led up to it goes before it.
    if (type == QtFatalMsg)
        restoreStandardError(true);
    qtHandler(type, context, message);
}

} // namespace

void beginPlatformStart()
{
    qtHandler = qInstallMessageHandler(onStartMessage);
    const int held = ::memfd_create("held stderr", MFD_CLOEXEC);
    const int real = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (held < 0 || real < 0 || ::dup2(held, STDERR_FILENO) < 0) {
        // Nothing held then: the start prints as it goes.
        if (held >= 0)
            ::close(held);
        if (real >= 0)
            ::close(real);
        return;
    }
    heldOutput = held;
    realStandardError = real;
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(releaseHeldOutput);
}

void endPlatformStart()
{
    releaseHeldOutput();
    qInstallMessageHandler(qtHandler);
}

void releaseHeldOutput() noexcept
{
    restoreStandardError(true);
}

} // namespace wimpel
