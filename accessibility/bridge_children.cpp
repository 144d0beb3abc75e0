// The removal signal as the bridge would send it, on the bridge's own connection: the kind,
// the index, a detail of 0, the child as an object reference and the application's root.
#include "accessibility/bridge_children.h"

#include "accessibility/atspi_names.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// An AT-SPI object reference: (so), the bus name and the object's path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace wimpel {

namespace {

QString pathOf(QAccessible::Id id)
{
    return atspiBridgePath + u'/' + QString::number(id);
}

} // namespace

void announceChildRemoved(QAccessibleInterface *parent, int index, QAccessible::Id child)
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!parent || !bus.isConnected())
        return;
    qDBusRegisterMetaType<ObjectReference>();
    const QString service = bus.baseService();
    QDBusMessage signal =
        QDBusMessage::createSignal(pathOf(QAccessible::uniqueId(parent)), QStringLiteral("org.a11y.atspi.Event.Object"),
                                   QStringLiteral("ChildrenChanged"));
    const ObjectReference gone{service, QDBusObjectPath(pathOf(child))};
    const ObjectReference root{service, QDBusObjectPath(atspiRootPath)};
    signal << QStringLiteral("remove") << index << 0 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(gone)))
           << QVariant::fromValue(root);
    bus.send(signal);
}

} // namespace wimpel
