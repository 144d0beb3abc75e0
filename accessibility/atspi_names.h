// The names by which AT-SPI and Qt 6.4's bridge call the interfaces and objects on the
// accessibility bus.
#pragma once

#include <QString>

namespace wimpel {

inline const QString atspiBridgePath = QStringLiteral("/org/a11y/atspi/accessible");
inline const QString atspiRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
inline const QString atspiAccessible = QStringLiteral("org.a11y.atspi.Accessible");
inline const QString atspiAction = QStringLiteral("org.a11y.atspi.Action");
inline const QString atspiTable = QStringLiteral("org.a11y.atspi.Table");
inline const QString atspiText = QStringLiteral("org.a11y.atspi.Text");
inline const QString atspiEditableText = QStringLiteral("org.a11y.atspi.EditableText");
inline const QString atspiValue = QStringLiteral("org.a11y.atspi.Value");
inline const QString atspiImage = QStringLiteral("org.a11y.atspi.Image");
inline const QString dbusProperties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace wimpel
