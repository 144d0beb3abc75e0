// The dialogs' start folder, read afresh for every dialog.
#include "chainfiles/start_folder.h"

#include <QDir>
#include <QFileInfo>

namespace wimpel {

namespace {

bool usable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo folder(path);
    return folder.isDir() && folder.isWritable() && folder.canonicalFilePath() != QDir::rootPath();
}

} // namespace

QString dialogStartFolder()
{
    // HOME itself: QDir::homePath() gives the root folder for an unset one.
    for (const QString &candidate : {qEnvironmentVariable("HOME"), QDir::currentPath()})
        if (usable(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    return QStringLiteral("/tmp");
}

} // namespace wimpel
