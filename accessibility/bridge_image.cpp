// The Image interface as AT-SPI defines it: ImageDescription and ImageLocale as properties,
// GetImageSize, GetImagePosition and GetImageExtents as methods, places in screen, window or
// parent coordinates.
#include "accessibility/bridge_image.h"

#include "accessibility/atspi_names.h"

#include <QAccessible>
#include <QAccessibleImageInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLocale>
#include <QRect>
#include <QVariantMap>

namespace wimpel {

namespace {

// Answers D-Bus calls about an accessible object's image from its image interface. A call ends in
// a reply with a value, in an error reply, or in false with nothing sent, which leaves it to the
// caller. Property reads take their value from one lookup by name, while positions start in screen
// coordinates and are shifted to the origin that the requested coordinate type names. No state is
// kept between calls. The introspection text describes the same members by hand, so the two must
// change together.
enum CoordinateType : uint { Screen = 0, Window = 1, Parent = 2 };

// The origin that coordinates of the type count from, in screen coordinates.
QPoint originFor(QAccessibleInterface *accessible, uint type)
{
    if (type == Parent) {
        QAccessibleInterface *parent = accessible->parent();
        return parent ? parent->rect().topLeft() : QPoint();
    }
    if (type == Window) {
        // The walk starts at the parent, so the object itself never counts as its window, and the
        // nearest window or dialog wins.
        for (QAccessibleInterface *up = accessible->parent(); up; up = up->parent()) {
            if (up->role() == QAccessible::Window || up->role() == QAccessible::Dialog)
                return up->rect().topLeft();
        }
    }
    // Screen, an unknown type number and a missing window ancestor all end here: subtracting (0,
    // 0) leaves screen coordinates as they are.
    return {};
}

QVariant property(QAccessibleImageInterface *image, const QString &name)
{
    if (name == u"ImageDescription")
        return image->imageDescription();
    if (name == u"ImageLocale")
        return QLocale().name();
    // An invalid variant marks an unknown name; an empty description is still a valid one and is
    // sent as a reply.
    return {};
}

} // namespace

bool answerImageCall(QAccessibleInterface *accessible, const QDBusMessage &message, const QDBusConnection &connection)
{
    QAccessibleImageInterface *image = accessible->imageInterface();
    if (!image)
        return false;
    const QList<QVariant> arguments = message.arguments();
    const QString member = message.member();
    if (message.interface() == dbusProperties) {
        // The properties interface is shared by all of an object's interfaces, and the first
        // argument names the one meant.
        if (arguments.isEmpty() || arguments[0].toString() != atspiImage)
            return false;
        if (member == u"GetAll") {
            QVariantMap all;
            for (const QString &name : {QStringLiteral("ImageDescription"), QStringLiteral("ImageLocale")})
                all.insert(name, property(image, name));
            return connection.send(message.createReply(all));
        }
        // Set, a Get with the wrong number of arguments and an unknown name all leave the value
        // invalid and share one error.
        const QVariant value =
            member == u"Get" && arguments.size() == 2 ? property(image, arguments[1].toString()) : QVariant();
        if (!value.isValid()) {
            return connection.send(message.createErrorReply(
                QDBusError::InvalidArgs, QStringLiteral("The Image interface has no such property to read")));
        }
        // Get is declared to return a variant, so the value is wrapped; unwrapped, it would go out
        // as a bare string.
        return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
    }
    if (message.interface() != atspiImage)
        return false;
    if (member == u"GetImageSize") {
        const QSize size = image->imageSize();
        return connection.send(message.createReply(QList<QVariant>{size.width(), size.height()}));
    }
    if ((member == u"GetImagePosition" || member == u"GetImageExtents") && arguments.size() == 1) {
        // An image at (130, 90) on screen, in a window at (100, 50), is at (30, 40) for type 1.
        const QPoint place = image->imagePosition() - originFor(accessible, arguments[0].toUInt());
        if (member == u"GetImagePosition")
            return connection.send(message.createReply(QList<QVariant>{place.x(), place.y()}));
        // QtDBus sends a QRect as one (iiii) structure, as the introspection declares, whereas
        // size and position go out as two separate integers.
        const QRect extents(place, image->imageSize());
        return connection.send(message.createReply(QVariant::fromValue(extents)));
    }
    // A position or extents call with the wrong number of arguments ends here too.
    return connection.send(message.createErrorReply(
        QDBusError::UnknownMethod, QStringLiteral("The Image interface has no method %1").arg(member)));
}

QString imageIntrospection()
{
    return QStringLiteral("  <interface name=\"org.a11y.atspi.Image\">\n"
                          "    <property access=\"read\" type=\"s\" name=\"ImageDescription\"/>\n"
                          "    <property access=\"read\" type=\"s\" name=\"ImageLocale\"/>\n"
                          "    <method name=\"GetImageExtents\">\n"
                          "      <arg direction=\"in\" type=\"u\" name=\"coord_type\"/>\n"
                          "      <arg direction=\"out\" type=\"(iiii)\"/>\n"
                          "    </method>\n"
                          "    <method name=\"GetImagePosition\">\n"
                          "      <arg direction=\"in\" type=\"u\" name=\"coord_type\"/>\n"
                          "      <arg direction=\"out\" type=\"i\" name=\"x\"/>\n"
                          "      <arg direction=\"out\" type=\"i\" name=\"y\"/>\n"
                          "    </method>\n"
                          "    <method name=\"GetImageSize\">\n"
                          "      <arg direction=\"out\" type=\"i\" name=\"width\"/>\n"
                          "      <arg direction=\"out\" type=\"i\" name=\"height\"/>\n"
                          "    </method>\n"
                          "  </interface>\n");
}

} // namespace wimpel
