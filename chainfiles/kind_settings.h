// The kinds' names and colours between runs: the program's one settings file, an INI file
// that QSettings reads and writes at an explicit path, apart from Qt's own user settings
// (which chainfiles/private_settings.h keeps in a temporary folder).
#pragma once

#include "widgets/kind_style.h"

#include <QString>

#include <optional>

namespace wimpel {

// $XDG_CONFIG_HOME/wimpel/sorten.ini, or ~/.config/wimpel/sorten.ini while XDG_CONFIG_HOME
// is unset or not an absolute path; empty when HOME is no absolute path either.
QString kindSettingsPath();

// The style kept at path, or nothing when there is no file. A file that cannot be read, is
// no plain file (a folder, a pipe, a device) or holds what is no style (a colour that is
// none, a name empty or longer than KindStyle::longestName, a value that is no text, a file
// larger than any style) gives the standard style and the reason in problem.
std::optional<KindStyle> readKindStyle(const QString &path, QString &problem);

// The style at start: what the file at path holds, else the standard one. A file that is
// not used is named on standard error, one line with the reason; no file costs one look.
KindStyle kindStyleAtStart(const QString &path);

// Writes the style to path, making its folder where needed, whole or not at all; false,
// with the system's reason, when it could not, and at once when no plain file stands there.
bool writeKindStyle(const QString &path, const KindStyle &style, QString &reason);

} // namespace wimpel
