// The guard in front of the bridge: what it answers itself, what it hands on with its offsets
// clamped, and how it takes the bridge's place on the bus.
//
// Qt 6.4's bridge registers one virtual object for every accessible path, on the connection
// named "a11y". Given a call, it
// - asks a table question of a table cell's missing table interface: a crash;
// - unites characterRect(i) for every i from the range's start to its end, the end included,
//   so GetRangeExtents(0, INT_MAX) never ends;
// - answers GetBoundedRanges with a type it never registered for D-Bus: no reply is sent;
// - pads InsertText's text to the length given with whatever memory holds.
#include "accessibility/bridge_guard.h"

#include "accessibility/atspi_names.h"
#include "accessibility/bridge_answers.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>

#include <algorithm>

namespace {

// One element of GetBoundedRanges' answer: a(iisv).
struct BoundedRange {
    int start = 0;
    int end = 0;
    QString text;
    QDBusVariant data;
};

QDBusArgument &operator<<(QDBusArgument &argument, const BoundedRange &range)
{
    argument.beginStructure();
    argument << range.start << range.end << range.text << range.data;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, BoundedRange &range)
{
    argument.beginStructure();
    argument >> range.start >> range.end >> range.text >> range.data;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(BoundedRange)

namespace wimpel {

namespace {

const QString &bridgePath = atspiBridgePath;
const QString &rootPath = atspiRootPath;
const QString &tableName = atspiTable;
const QString &textName = atspiText;
const QString &editableTextName = atspiEditableText;
const QString &propertiesName = dbusProperties;

// The accessible object that a path names, read as the bridge reads it.
QAccessibleInterface *accessibleAt(const QString &path)
{
    if (path == rootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    if (!path.startsWith(bridgePath + u'/'))
        return nullptr;
    bool isNumber = false;
    const QAccessible::Id id = path.sliced(bridgePath.size() + 1).toUInt(&isNumber);
    return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

// The AT-SPI interface that a call asks, a property's read or write included.
QString askedInterface(const QDBusMessage &message)
{
    if (message.interface() != propertiesName)
        return message.interface();
    const QList<QVariant> arguments = message.arguments();
    return arguments.isEmpty() ? QString() : arguments.first().toString();
}

bool offers(QAccessibleInterface *accessible, const QString &interface)
{
    if (interface == tableName)
        return accessible->tableInterface();
    if (interface == editableTextName)
        return accessible->editableTextInterface();
    return true;
}

int clampedOffset(int offset, int length)
{
    return offset == -1 ? length : std::clamp(offset, 0, length);
}

class BridgeGuard final : public QDBusVirtualObject {
public:
    explicit BridgeGuard(QDBusVirtualObject *bridge) : QDBusVirtualObject(bridge), bridge(bridge)
    {
        qDBusRegisterMetaType<BoundedRange>();
        qDBusRegisterMetaType<QList<BoundedRange>>();
    }

    QString introspect(const QString &path) const override
    {
        return bridge ? bridge->introspect(path) + introspectionBeyondBridge(accessibleAt(path)) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (!bridge)
            return false;
        QAccessibleInterface *accessible = accessibleAt(message.path());
        if (!accessible || !accessible->isValid())
            return bridge->handleMessage(message, connection);
        const QString interface = askedInterface(message);
        if (!offers(accessible, interface)) {
            // Else the bridge asks a cell's missing table interface, or edits a text itself.
            connection.send(message.createErrorReply(QDBusError::UnknownInterface,
                                                     QStringLiteral("The object has no %1 interface").arg(interface)));
            return true;
        }
        if (interface == textName && message.member() == u"GetBoundedRanges") {
            // The bridge means to answer no ranges, in a type it cannot send.
            connection.send(message.createReply(QVariant::fromValue(QList<BoundedRange>())));
            return true;
        }
        if (answerBeforeBridge(accessible, message, connection))
            return true;
        QDBusMessage handedOn = message;
        clampArguments(accessible, handedOn);
        return bridge->handleMessage(handedOn, connection);
    }

private:
    // The arguments that the bridge would loop over or pad with, held within the text.
    static void clampArguments(QAccessibleInterface *accessible, QDBusMessage &message)
    {
        QList<QVariant> arguments = message.arguments();
        const QString member = message.member();
        if (message.interface() == textName && member == u"GetRangeExtents" && arguments.size() == 3
            && accessible->textInterface()) {
            const int length = accessible->textInterface()->characterCount();
            const int start = clampedOffset(arguments[0].toInt(), length);
            arguments[0] = start;
            arguments[1] = std::max(start, clampedOffset(arguments[1].toInt(), length));
        } else if (message.interface() == editableTextName && member == u"InsertText" && arguments.size() == 3) {
            arguments[2] = std::clamp(arguments[2].toInt(), 0, static_cast<int>(arguments[1].toString().size()));
        } else {
            return;
        }
        message.setArguments(arguments);
    }

    QPointer<QDBusVirtualObject> bridge;
};

// Takes the bridge's place on the accessibility bus, unless it is not there or already guarded.
void standInFrontOfBridge()
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(bridgePath));
    if (!bridge || dynamic_cast<BridgeGuard *>(bridge))
        return;
    auto *guard = new BridgeGuard(bridge);
    bus.unregisterObject(bridgePath);
    if (!bus.registerVirtualObject(bridgePath, guard, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(bridgePath, bridge, QDBusConnection::SubPath);
        delete guard;
    }
}

// The bridge turns accessibility on and then registers itself, in one go: the guard follows on
// the next turn of the event loop.
class BridgeWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &standInFrontOfBridge, Qt::QueuedConnection);
    }
};

} // namespace

void guardAtSpiBridge()
{
    // Qt keeps each observer once, however often it is installed.
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
}

} // namespace wimpel
