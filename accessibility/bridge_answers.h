// The calls that the guard in front of Qt 6.4's AT-SPI bridge answers itself, from the
// accessible interfaces, where the bridge would answer them wrongly: a table's places by
// child index, a character by its offset, edits that report what they did, and the Image
// interface, which the bridge does not have at all.
#pragma once

class QAccessibleInterface;
class QDBusConnection;
class QDBusMessage;
class QString;

namespace wimpel {

// Whether the call to accessible has been answered here; if not, the bridge answers it.
bool answerBeforeBridge(QAccessibleInterface *accessible, const QDBusMessage &message,
                        const QDBusConnection &connection);

// What the guard adds to the bridge's introspection of accessible, which may be nullptr.
QString introspectionBeyondBridge(QAccessibleInterface *accessible);

} // namespace wimpel
