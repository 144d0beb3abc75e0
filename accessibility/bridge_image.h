// The AT-SPI Image interface, which Qt 6.4's bridge lacks, served for any accessible object
// that offers QAccessibleImageInterface: its description, locale, size and place.
#pragma once

#include <QString>

class QAccessibleInterface;
class QDBusConnection;
class QDBusMessage;

namespace wimpel {

// Whether the call asks the Image interface of accessible (a method or a property) and has
// been answered.
bool answerImageCall(QAccessibleInterface *accessible, const QDBusMessage &message, const QDBusConnection &connection);

// The interface's introspection, for an object that offers it.
QString imageIntrospection();

} // namespace wimpel
