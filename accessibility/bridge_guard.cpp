// The guard in front of the bridge: what it answers itself, what it hands on with its offsets
// clamped, and how it takes the bridge's place on the bus.
//
// Qt 6.4's bridge registers one virtual object for every accessible path, on the connection
// named "a11y". Given a call, it
// - asks a table question of a table cell's missing table interface: a crash;
// - unites characterRect(i) for every i from the range's start to its end, the end included,
//   so GetRangeExtents(0, INT_MAX) never ends;
// - answers GetBoundedRanges with a type it never registered for D-Bus: no reply is sent;
// - pads InsertText's text to the length given with whatever memory holds;
// - asks the cell that a row and column, or a child index, name without looking whether
//   there is one: Qt's own tables and trees, as in the file dialog, have none outside their
//   rows, and the call crashes;
// - leaves a text's items to the object, and Qt's own (a plain line edit's) never return for
//   a word or a sentence at the end of the text, -1 included.
// These hold for every object that the bridge serves, the dialogs' as much as the window's.
#include "accessibility/bridge_guard.h"

#include "accessibility/atspi_names.h"
#include "accessibility/bridge_answers.h"
#include "accessibility/text_items.h"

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
#include <optional>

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

// Where a call's offsets stand among its arguments: a range's start and end, or one offset
// alone (end -1).
struct OffsetPlace {
    bool editable; // of the editing interface, else of the text interface
    QLatin1StringView member;
    qsizetype arguments;
    int start;
    int end;
};

const OffsetPlace offsetPlaces[] = {
    {true, QLatin1StringView("DeleteText"), 2, 0, 1},    {true, QLatin1StringView("CutText"), 2, 0, 1},
    {true, QLatin1StringView("CopyText"), 2, 0, 1},      {true, QLatin1StringView("InsertText"), 3, 0, -1},
    {false, QLatin1StringView("SetSelection"), 3, 1, 2}, {false, QLatin1StringView("AddSelection"), 2, 0, 1},
    {false, QLatin1StringView("GetText"), 2, 0, 1},      {false, QLatin1StringView("SetCaretOffset"), 1, 0, -1},
};

const OffsetPlace *offsetPlaceOf(const QDBusMessage &message)
{
    const bool editable = message.interface() == editableTextName;
    if (!editable && message.interface() != textName)
        return nullptr;
    for (const OffsetPlace &place : offsetPlaces)
        if (place.editable == editable && place.member == message.member()
            && place.arguments == message.arguments().size())
            return &place;
    return nullptr;
}

QDBusMessage refusal(const QDBusMessage &message, const QString &why)
{
    return message.createErrorReply(QDBusError::InvalidArgs, why);
}

// The boundary of an AT-SPI text boundary type, which tells a word's or sentence's start
// from its end; Qt's items do not.
std::optional<QAccessible::TextBoundaryType> boundaryOf(uint atSpiType)
{
    switch (atSpiType) {
    case 0:
        return QAccessible::CharBoundary;
    case 1:
    case 2:
        return QAccessible::WordBoundary;
    case 3:
    case 4:
        return QAccessible::SentenceBoundary;
    case 5:
    case 6:
        return QAccessible::LineBoundary;
    default:
        return std::nullopt;
    }
}

// The text item before, at or after an offset, from the object's whole text: the answer that
// the window's own fields give, in time bounded by the text's length.
std::optional<QDBusMessage> textItemAnswer(QAccessibleInterface *accessible, const QDBusMessage &message)
{
    using ItemFinder = TextItem (*)(const QString &, int, QAccessible::TextBoundaryType);
    const QString member = message.member();
    const ItemFinder find = member == u"GetTextAtOffset" ? textItemAt
        : member == u"GetTextBeforeOffset"               ? textItemBefore
        : member == u"GetTextAfterOffset"                ? textItemAfter
                                                         : nullptr;
    const QList<QVariant> arguments = message.arguments();
    QAccessibleTextInterface *text = accessible->textInterface();
    if (!find || !text || arguments.size() != 2)
        return std::nullopt;
    const auto boundary = boundaryOf(arguments[1].toUInt());
    if (!boundary)
        return refusal(message, QStringLiteral("No text boundary type %1").arg(arguments[1].toUInt()));
    const TextItem item = find(text->text(0, text->characterCount()), arguments[0].toInt(), *boundary);
    return message.createReply(QList<QVariant>{item.text, item.start, item.end});
}

// Whether a table call names a cell, by row and column or by child index, that is not there.
bool namesMissingCell(QAccessibleInterface *accessible, const QDBusMessage &message)
{
    QAccessibleTableInterface *table = accessible->tableInterface();
    const QList<QVariant> arguments = message.arguments();
    if (!table || arguments.isEmpty())
        return false;
    const auto missing = [table](int row, int column) {
        QAccessibleInterface *cell = table->cellAt(row, column);
        return !cell || !cell->tableCellInterface();
    };
    const QString member = message.member();
    const int first = arguments[0].toInt();
    if (arguments.size() == 2
        && (member == u"GetRowExtentAt" || member == u"GetColumnExtentAt" || member == u"IsSelected"))
        return missing(first, arguments[1].toInt());
    if (member == u"GetRowHeader")
        return missing(first, 0);
    if (member == u"GetRowColumnExtentsAtIndex") {
        const int columns = table->columnCount();
        return columns > 0 && missing(first / columns, first % columns);
    }
    if ((member == u"GetColumnAtIndex" || member == u"GetRowAtIndex") && first >= 0) {
        QAccessibleInterface *child = accessible->child(first);
        const bool header =
            child && (child->role() == QAccessible::ColumnHeader || child->role() == QAccessible::RowHeader);
        return !child || (!header && !child->tableCellInterface());
    }
    return false;
}

// The reply that the guard gives itself in the bridge's place, or none to hand the call on.
std::optional<QDBusMessage> guardsAnswer(QAccessibleInterface *accessible, const QDBusMessage &message)
{
    const QString interface = askedInterface(message);
    if (!offers(accessible, interface)) {
        // Else the bridge asks a cell's missing table interface, or edits a text itself.
        return message.createErrorReply(QDBusError::UnknownInterface,
                                        QStringLiteral("The object has no %1 interface").arg(interface));
    }
    if (message.interface() == textName) {
        if (message.member() == u"GetBoundedRanges") {
            // The bridge means to answer no ranges, in a type it cannot send.
            return message.createReply(QVariant::fromValue(QList<BoundedRange>()));
        }
        return textItemAnswer(accessible, message);
    }
    if (message.interface() == tableName && namesMissingCell(accessible, message))
        return refusal(message, QStringLiteral("No such cell"));
    return std::nullopt;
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
        if (answerBeforeBridge(accessible, message, connection))
            return true;
        if (const std::optional<QDBusMessage> answer = guardsAnswer(accessible, message)) {
            connection.send(*answer);
            return true;
        }
        QDBusMessage handedOn = message;
        clampArguments(accessible, handedOn);
        return bridge->handleMessage(handedOn, connection);
    }

private:
    // The arguments that the bridge would loop over or pad with, or that Qt's own text
    // interfaces take as they come, held within the text as the window's own fields hold them.
    static void clampArguments(QAccessibleInterface *accessible, QDBusMessage &message)
    {
        QAccessibleTextInterface *text = accessible->textInterface();
        QList<QVariant> arguments = message.arguments();
        const QString member = message.member();
        const OffsetPlace *place = offsetPlaceOf(message);
        if (member == u"InsertText" && place)
            arguments[2] = std::clamp(arguments[2].toInt(), 0, static_cast<int>(arguments[1].toString().size()));
        if (text && message.interface() == textName && member == u"GetRangeExtents" && arguments.size() == 3) {
            const int length = text->characterCount();
            const int start = clampedOffset(arguments[0].toInt(), length);
            arguments[0] = start;
            arguments[1] = std::max(start, clampedOffset(arguments[1].toInt(), length));
        } else if (text && place) {
            const QString all = text->text(0, text->characterCount());
            const int start = arguments[place->start].toInt();
            if (place->end < 0) {
                arguments[place->start] = wimpel::clampedOffset(all, start);
            } else {
                const TextRange range = clampedRange(all, start, arguments[place->end].toInt());
                arguments[place->start] = range.start;
                arguments[place->end] = range.end;
            }
        } else if (!place) {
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
