// Qt's dialogs keep their history in the user's settings (QtProject.conf in the home folder);
// the program keeps none.
#pragma once

namespace wimpel {

// Points the user scope of QSettings, native and INI formats, at a private temporary folder,
// removed at the process's end, so that whatever a dialog stores there is gone with it.
// Call before a dialog opens; the folder is made at the first call.
void keepDialogSettingsPrivate();

} // namespace wimpel
