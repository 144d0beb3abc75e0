// The factory of the window's accessible interfaces: the main window as a frame, the string
// grids, their cell editors, the count field, the chain picture and notices. Qt asks it
// before its own, most derived class first.
#include "accessibility/accessible_factory.h"

#include "accessibility/accessible_cell_editor.h"
#include "accessibility/accessible_chain_picture.h"
#include "accessibility/accessible_grid.h"
#include "accessibility/accessible_notice.h"
#include "accessibility/accessible_spin_edit.h"
#include "accessibility/bridge_guard.h"
#include "widgets/chain_picture.h"
#include "widgets/notice.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QLineEdit>
#include <QScrollArea>

namespace wimpel {

namespace {

// The cell editor lives in the grid's viewport.
TStringGrid *gridOfEditor(QObject *object)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    QWidget *viewport = editor ? editor->parentWidget() : nullptr;
    auto *grid = viewport ? qobject_cast<TStringGrid *>(viewport->parentWidget()) : nullptr;
    return grid && grid->viewport() == viewport ? grid : nullptr;
}

QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    // The main window is the one top-level scroll area: a frame to a screen reader, not a pane.
    if (className == QLatin1StringView(QScrollArea::staticMetaObject.className()) && object->isWidgetType()
        && static_cast<QWidget *>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1StringView(TStringGrid::staticMetaObject.className()))
        return new AccessibleGrid(static_cast<TStringGrid *>(object));
    if (className == QLatin1StringView(TSpinEdit::staticMetaObject.className()))
        return new AccessibleSpinEdit(static_cast<TSpinEdit *>(object));
    // An image, named after what it shows; the solution table reads the chain cell by cell.
    if (className == QLatin1StringView(ChainPicture::staticMetaObject.className()))
        return new AccessibleChainPicture(static_cast<ChainPicture *>(object));
    if (className == QLatin1StringView(Notice::staticMetaObject.className()))
        return new AccessibleNotice(static_cast<Notice *>(object));
    if (className == QLatin1StringView(QLineEdit::staticMetaObject.className()))
        if (TStringGrid *grid = gridOfEditor(object))
            return new AccessibleCellEditor(static_cast<QLineEdit *>(object), grid);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(windowInterface);
    guardAtSpiBridge();
}

} // namespace wimpel
