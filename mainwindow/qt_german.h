// Qt's own texts in German: its file, print and message dialogs, the editors' and scroll
// bars' menus and the names of keys in menus ("Strg+Z"), whatever the system's language,
// since the window is German by design.
#pragma once

namespace wimpel {

// Installs Qt's German catalogue into the application, once per application; false when
// the catalogue is not installed, and Qt then speaks English.
bool speakQtInGerman();

} // namespace wimpel
