// The save dialog and the lengths that the system refuses.
#include "chainfiles/save_dialog.h"

#include "chainfiles/private_settings.h"
#include "chainfiles/start_folder.h"
#include "errorreport/error_report.h"

#include <QFile>

#include <climits>
#include <unistd.h>

namespace wimpel {

namespace {

// The longest name, in bytes, that the file system of path's nearest existing folder takes.
long longestName(const QString &path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    const long longest = ::pathconf(QFile::encodeName(folder.absoluteFilePath()).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// What the system would refuse about path, or nothing.
QString tooLong(const QString &path)
{
    const qsizetype nameBytes = QFile::encodeName(QFileInfo(path).fileName()).size();
    if (const long longest = longestName(path); nameBytes > longest)
        return QStringLiteral("Der Dateiname ist %1 Bytes lang; das System nimmt höchstens %2.")
            .arg(nameBytes)
            .arg(longest);
    // PATH_MAX counts the closing zero byte.
    if (const qsizetype pathBytes = QFile::encodeName(path).size(); pathBytes >= PATH_MAX)
        return QStringLiteral("Der Pfad ist %1 Bytes lang; das System nimmt höchstens %2.")
            .arg(pathBytes)
            .arg(PATH_MAX - 1);
    return {};
}

} // namespace

// QFileDialog reads the user's settings as it is made: the private folder comes first.
SaveDialog::SaveDialog(QWidget *parent, const QString &title, const QString &name, const QStringList &filters)
    : QFileDialog((keepDialogSettingsPrivate(), parent), title, dialogStartFolder())
{
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilters(filters);
    setDefaultSuffix(QFileInfo(name).suffix());
    selectFile(name);
}

void SaveDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty()) {
        if (const QString refused = tooLong(chosen.first()); !refused.isEmpty()) {
            reportException(this, refused.toStdString());
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace wimpel
