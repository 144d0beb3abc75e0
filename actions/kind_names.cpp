// The entry "Sorten benennen …" bound to its dialog and the settings file.
#include "actions/kind_names.h"

#include "actions/window_actions.h"
#include "chainfiles/kind_settings.h"
#include "errorreport/error_report.h"
#include "widgets/current_kind_style.h"
#include "widgets/kind_style_dialog.h"

#include <QAction>
#include <QDir>

namespace wimpel {

namespace {

// Runs the dialog on the current style each time the entry is triggered; a cancelled dialog or an
// unchanged style ends it with nothing set or written. An accepted change goes through the shared
// CurrentKindStyle first and to the settings file second.
void nameKinds(CurrentKindStyle &current, QWidget *window)
{
    KindStyleDialog dialog(current.style(), window);
    if (dialog.exec() != QDialog::Accepted || dialog.style() == current.style())
        return;
    // Set before the write, so that a failed write leaves the new style in use, as the message
    // below says.
    current.setStyle(dialog.style());
    const QString path = kindSettingsPath();
    if (QString reason; !writeKindStyle(path, current.style(), reason))
        reportException(window,
                        QStringLiteral("Die Namen und Farben der Sorten wurden nicht in „%1“ gespeichert: %2. "
                                       "Sie gelten, bis das Programm endet.")
                            .arg(QDir::toNativeSeparators(path), reason)
                            .toStdString());
}

} // namespace

void connectKindNames(WindowActions &actions, CurrentKindStyle &current, QWidget *window)
{
    // With current as context the connection ends when it is destroyed; window is a bare pointer
    // and must live as long.
    QObject::connect(actions.nameKinds, &QAction::triggered, &current,
                     [&current, window] { nameKinds(current, window); });
}

} // namespace wimpel
