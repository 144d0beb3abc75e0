// The stand-in runtime folder, removed at every end when this run made it.
#include "startup/runtime_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wimpel {

namespace {

// Plain bytes, so that a signal handler can use them; empty when there is nothing to remove.
char standInPath[PATH_MAX] = {};

// What Qt takes without a stand-in: a folder (not a link to one) that the user owns. For a
// name that does not exist yet, Qt falls back only when it cannot create it; removing a
// stand-in that was not made is harmless.
bool runtimeFolderTaken()
{
    const QByteArray named = qgetenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    return !named.isEmpty() && ::lstat(named.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid();
}

} // namespace

StandInRuntimeFolder::StandInRuntimeFolder()
{
    if (runtimeFolderTaken())
        return;
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        return;
    // The same name that Qt gives it.
    const QByteArray standIn = QFile::encodeName(QDir::tempPath()) + "/runtime-" + user->pw_name;
    struct stat status = {};
    if (::lstat(standIn.constData(), &status) == 0 || errno != ENOENT
        || static_cast<std::size_t>(standIn.size()) >= sizeof standInPath)
        return;
    std::memcpy(standInPath, standIn.constData(), static_cast<std::size_t>(standIn.size()));
    std::atexit(removeStandInRuntimeFolder);
}

StandInRuntimeFolder::~StandInRuntimeFolder()
{
    removeStandInRuntimeFolder();
}

void removeStandInRuntimeFolder() noexcept
{
    // rmdir leaves a folder alone that anything has put a file into since.
    if (standInPath[0] != '\0')
        ::rmdir(standInPath);
    standInPath[0] = '\0';
}

} // namespace wimpel
