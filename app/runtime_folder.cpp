// The stand-in runtime folder, removed at the end when this run made it.
#include "app/runtime_folder.h"

#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace wimpel {

StandInRuntimeFolder::StandInRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd *user = ::getpwuid(::getuid());
    if (!user)
        return;
    // The same name that Qt gives it.
    const QString standIn = QDir::tempPath() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(user->pw_name);
    if (!QFileInfo::exists(standIn))
        path = standIn;
}

StandInRuntimeFolder::~StandInRuntimeFolder()
{
    // rmdir leaves a folder alone that anything has put a file into since.
    if (!path.isEmpty())
        QDir().rmdir(path);
}

} // namespace wimpel
