// What the guard answers itself. Qt 6.4's bridge
// - answers GetRowColumnExtentsAtIndex from the cell at row index / columns, column
//   index % columns, so an index of -1 or of a header names a data cell's place, and one past
//   the cells succeeds; GetColumnAtIndex and GetRowAtIndex of an index past the children
//   send no answer, which clients see as "No such object path";
// - answers GetCharacterAtOffset with the first byte of the character's UTF-8 form;
// - answers every edit with True, whether it changed the text or not;
// - presses a button 100 ms after DoAction has answered, so that a client that asks the
//   window right after the press may hear a table's child count before a solve, and then
//   find no child below that count;
// - reads the value of the method SetCurrentValue, which it offers, as the third argument of a
//   property's write: a crash;
// - has no Image interface, and does not name it in GetInterfaces.
#include "accessibility/bridge_answers.h"

#include "accessibility/atspi_names.h"
#include "accessibility/bridge_image.h"
#include "accessibility/text_items.h"
#include "widgets/grid_children.h"
#include "widgets/string_grid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

#include <algorithm>

namespace wimpel {

namespace {

// The interfaces that the bridge names for accessible, by the bridge's own rules.
QStringList bridgeInterfaces(QAccessibleInterface *accessible)
{
    QStringList names{atspiAccessible};
    const QAccessible::Role role = accessible->role();
    const bool component = !accessible->rect().isEmpty()
        || (accessible->object() && accessible->object()->isWidgetType()) || role == QAccessible::ListItem
        || role == QAccessible::Cell || role == QAccessible::TreeItem || role == QAccessible::Row;
    const std::pair<bool, const char *> offered[] = {
        {component, "org.a11y.atspi.Component"},
        {role == QAccessible::Application, "org.a11y.atspi.Application"},
        {accessible->actionInterface() || accessible->valueInterface(), "org.a11y.atspi.Action"},
        {accessible->textInterface(), "org.a11y.atspi.Text"},
        {accessible->editableTextInterface(), "org.a11y.atspi.EditableText"},
        {accessible->valueInterface(), "org.a11y.atspi.Value"},
        {accessible->tableInterface(), "org.a11y.atspi.Table"},
        {accessible->tableCellInterface(), "org.a11y.atspi.TableCell"},
    };
    for (const auto &[offers, name] : offered) {
        if (offers)
            names << QLatin1StringView(name);
    }
    return names;
}

// A table's child as AT-SPI places it: a data cell in row 0, a column header in row -1, each
// in its column; row and column -1 for the editor or an index outside the children.
struct Place {
    int row = -1;
    int column = -1;
    bool isCell = false;
};

Place placeOfChild(QAccessibleInterface *table, int index)
{
    const int columns = table->tableInterface()->columnCount();
    if (index < 0 || index >= table->childCount() || !table->child(index))
        return {};
    const GridChild child = gridChildAt(index, columns);
    if (child.row < 0)
        return {};
    return {child.row - 1, child.column, true};
}

bool answerTable(QAccessibleInterface *table, const QDBusMessage &message, const QDBusConnection &connection)
{
    const QString member = message.member();
    const QList<QVariant> arguments = message.arguments();
    // The places follow our grids' child numbering; Qt's own tables are the guard's to refuse.
    if (!qobject_cast<TStringGrid *>(table->object()) || !table->tableInterface() || arguments.size() != 1)
        return false;
    const int index = arguments[0].toInt();
    if (member != u"GetRowAtIndex" && member != u"GetColumnAtIndex" && member != u"GetRowColumnExtentsAtIndex")
        return false;
    const Place place = placeOfChild(table, index);
    if (member == u"GetRowAtIndex")
        return connection.send(message.createReply(place.row));
    if (member == u"GetColumnAtIndex")
        return connection.send(message.createReply(place.column));
    const bool selected = place.isCell && place.row == 0 && table->tableInterface()->isColumnSelected(place.column);
    const int extent = place.isCell ? 1 : 0;
    return connection.send(
        message.createReply(QList<QVariant>{place.isCell, place.row, place.column, extent, extent, selected}));
}

// The character's code point, a pair of surrogates read as one.
bool answerCharacter(QAccessibleInterface *accessible, const QDBusMessage &message, const QDBusConnection &connection)
{
    QAccessibleTextInterface *texts = accessible->textInterface();
    if (!texts || message.member() != u"GetCharacterAtOffset" || message.arguments().size() != 1)
        return false;
    const int offset = message.arguments()[0].toInt();
    const int length = texts->characterCount();
    int character = 0;
    if (offset >= 0 && offset < length) {
        const QString pair = texts->text(offset, std::min(offset + 2, length));
        character = pair.size() == 2 && pair[0].isHighSurrogate() && pair[1].isLowSurrogate()
            ? static_cast<int>(QChar::surrogateToUcs4(pair[0], pair[1]))
            : pair[0].unicode();
    }
    return connection.send(message.createReply(character));
}

// Each edit through the object's own editing interface, which holds the offsets within the
// text; True only when the text changed.
bool answerEdit(QAccessibleInterface *accessible, const QDBusMessage &message, const QDBusConnection &connection)
{
    QAccessibleEditableTextInterface *editing = accessible->editableTextInterface();
    QAccessibleTextInterface *texts = accessible->textInterface();
    if (!editing || !texts)
        return false;
    const QString member = message.member();
    const QList<QVariant> arguments = message.arguments();
    const auto whole = [texts] { return texts->text(0, texts->characterCount()); };
    const QString before = whole();
    // Qt's own line edits take any offset as it comes: every one is held within the text.
    const auto at = [&](int index) { return clampedOffset(before, arguments[index].toInt()); };
    const auto range = [&] { return clampedRange(before, arguments[0].toInt(), arguments[1].toInt()); };
    if (member == u"SetTextContents" && arguments.size() == 1) {
        editing->replaceText(0, static_cast<int>(before.size()), arguments[0].toString());
    } else if (member == u"InsertText" && arguments.size() == 3) {
        const QString text = arguments[1].toString();
        editing->insertText(at(0), text.left(std::clamp(arguments[2].toInt(), 0, int(text.size()))));
    } else if (member == u"DeleteText" && arguments.size() == 2) {
        editing->deleteText(range().start, range().end);
    } else if (member == u"CutText" && arguments.size() == 2) {
        const TextRange cut = range();
        editing->deleteText(cut.start, cut.end);
        if (whole() != before)
            QGuiApplication::clipboard()->setText(before.mid(cut.start, cut.end - cut.start));
    } else if (member == u"PasteText" && arguments.size() == 1) {
        editing->insertText(at(0), QGuiApplication::clipboard()->text());
    } else {
        return false;
    }
    return connection.send(message.createReply(whole() != before));
}

// A button's press is done before the window answers the next call. The answer goes first,
// so that a press that opens a modal box does not hold it.
bool answerPress(QAccessibleInterface *accessible, const QDBusMessage &message, const QDBusConnection &connection)
{
    auto *button = qobject_cast<QAbstractButton *>(accessible->object());
    QAccessibleActionInterface *actions = accessible->actionInterface();
    if (!button || !actions || message.member() != u"DoAction" || message.arguments().size() != 1)
        return false;
    const int index = message.arguments()[0].toInt();
    if (index < 0 || actions->actionNames().value(index) != QAccessibleActionInterface::pressAction()
        || !button->isEnabled())
        return false;
    const bool sent = connection.send(message.createReply(true));
    button->click();
    return sent;
}

} // namespace

bool answerBeforeBridge(QAccessibleInterface *accessible, const QDBusMessage &message,
                        const QDBusConnection &connection)
{
    const QString interface = message.interface();
    if (interface == atspiAccessible && message.member() == u"GetInterfaces" && accessible->imageInterface())
        return connection.send(message.createReply(bridgeInterfaces(accessible) << atspiImage));
    if (interface == atspiAction)
        return answerPress(accessible, message, connection);
    if (interface == atspiTable)
        return answerTable(accessible, message, connection);
    if (interface == atspiText)
        return answerCharacter(accessible, message, connection);
    if (interface == atspiEditableText)
        return answerEdit(accessible, message, connection);
    if (interface == atspiValue && message.member() == u"SetCurrentValue" && message.arguments().size() == 1
        && accessible->valueInterface()) {
        accessible->valueInterface()->setCurrentValue(message.arguments()[0].toDouble());
        return connection.send(message.createReply());
    }
    return answerImageCall(accessible, message, connection);
}

QString introspectionBeyondBridge(QAccessibleInterface *accessible)
{
    return accessible && accessible->isValid() && accessible->imageInterface() ? imageIntrospection() : QString();
}

} // namespace wimpel
