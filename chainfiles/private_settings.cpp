// The private settings folder, made only when a dialog first opens: a start that ends early
// leaves nothing behind.
#include "chainfiles/private_settings.h"

#include <QSettings>
#include <QTemporaryDir>

namespace wimpel {

void keepDialogSettingsPrivate()
{
    // Removed with whatever it holds when the process ends through exit() or main's return;
    // Qt ends the process with exit() when its display goes away.
    static QTemporaryDir folder;
    static const bool pointed = [] {
        // Without a folder of its own, a folder that cannot be written keeps the settings out.
        const QString path = folder.isValid() ? folder.path() : QStringLiteral("/nonexistent");
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, path);
        return true;
    }();
    (void)pointed;
}

} // namespace wimpel
