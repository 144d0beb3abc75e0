// The window's actions: their texts and keys, the context menus that offer them, and the
// filter that keeps their keys from the fields that have their own.
#include "actions/window_actions.h"

#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace wimpel {

WindowActions::WindowActions(QWidget *window) : QObject(window), window(window)
{
    // Each menu's entries have letters of their own for Alt or the bare key in the open menu.
    copyChain = add(QStringLiteral("&Kette kopieren"), KeyScope::OutsideCellEditor);
    saveImage = add(QStringLiteral("&Bild speichern …"), KeyScope::OutsideCellEditor, QKeySequence::Save);
    saveText = add(QStringLiteral("Als &Text speichern …"), KeyScope::OutsideCellEditor);
    print = add(QStringLiteral("&Drucken …"), KeyScope::OutsideCellEditor, QKeySequence::Print);
    printTemplate = add(QStringLiteral("Als &Vorlage drucken …"), KeyScope::OutsideCellEditor);
    // Desktops differ in which of Ctrl+Shift+Z and Ctrl+Y redo; both do here, as in most
    // table editors.
    undo = add(QStringLiteral("&Rückgängig"), KeyScope::OutsideTextFields, QKeySequence::Undo);
    redo = add(QStringLiteral("&Wiederholen"), KeyScope::OutsideTextFields, QKeySequence::Redo,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    cut = add(QStringLiteral("&Ausschneiden"), KeyScope::WidgetsOwn, QKeySequence::Cut);
    copy = add(QStringLiteral("&Kopieren"), KeyScope::WidgetsOwn, QKeySequence::Copy);
    paste = add(QStringLiteral("&Einfügen"), KeyScope::WidgetsOwn, QKeySequence::Paste);
    clear = add(QStringLiteral("&Löschen"), KeyScope::WidgetsOwn, QKeySequence::Delete);
    nameKinds = add(QStringLiteral("Sorten &benennen …"), KeyScope::OutsideCellEditor);
    stepByStep = add(QStringLiteral("&Schritt für Schritt …"), KeyScope::OutsideCellEditor, QKeySequence::UnknownKey,
                     {QKeySequence(Qt::Key_F6)});
    window->installEventFilter(this);
}

QList<QAction *> WindowActions::chainEntries() const
{
    return {copyChain, nullptr, saveImage, saveText, nullptr, print, printTemplate, nullptr, stepByStep};
}

QList<QAction *> WindowActions::stockEntries() const
{
    return {undo, redo, nullptr, cut, copy, paste, clear, nullptr, nameKinds, stepByStep};
}

namespace {

// Where a menu opened by a key stands: at a view's current cell, else in the widget's middle.
QPoint keyMenuPlace(QWidget *widget)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->currentIndex().isValid())
        return view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center());
    return widget->mapToGlobal(widget->rect().center());
}

// Opens a widget's context menu on the requests that reach the widget or its viewport: at the
// mouse, or, by a key, at the current cell with the first entry active, which a screen reader
// then names, as it names an entry reached by Down.
class MenuOpener final : public QObject {
public:
    MenuOpener(QWidget *widget, QList<QAction *> entries, std::function<void()> beforeShowing)
        : QObject(widget), widget(widget), entries(std::move(entries)), beforeShowing(std::move(beforeShowing))
    {
        widget->installEventFilter(this);
        if (auto *scrollArea = qobject_cast<QAbstractScrollArea *>(widget))
            scrollArea->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *request = static_cast<QContextMenuEvent *>(event);
        const bool byKey = request->reason() == QContextMenuEvent::Keyboard;
        request->accept();
        open(byKey ? keyMenuPlace(widget) : request->globalPos(), byKey);
        return true;
    }

private:
    void open(const QPoint &place, bool firstActive)
    {
        if (beforeShowing)
            beforeShowing();
        QMenu menu;
        for (QAction *entry : entries) {
            if (entry)
                menu.addAction(entry);
            else
                menu.addSeparator();
        }
        if (firstActive) {
            const auto first = std::find_if(entries.begin(), entries.end(),
                                            [](const QAction *entry) { return entry && entry->isEnabled(); });
            // Once the menu shows: an entry made active before tells screen readers nothing.
            if (first != entries.end())
                QMetaObject::invokeMethod(
                    &menu, [&menu, entry = *first] { menu.setActiveAction(entry); }, Qt::QueuedConnection);
        }
        menu.exec(place);
        // Qt keeps an entry's accessible interface with the first menu that showed it, which is
        // gone when the next menu shows the entry: screen readers would hear nothing of it.
        for (QAction *entry : menu.actions()) {
            if (QAccessibleInterface *item = QAccessible::queryAccessibleInterface(entry))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
        }
    }

    QWidget *widget;
    QList<QAction *> entries;
    std::function<void()> beforeShowing;
};

// Shift+F10 asks for the focused widget's context menu, as the menu key does.
bool asksForContextMenu(const QKeyEvent *event)
{
    return event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
}

void requestContextMenu(QWidget *widget)
{
    const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint place = cursor.isValid() ? cursor.center() : widget->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place, widget->mapToGlobal(place));
    QCoreApplication::sendEvent(widget, &request);
}

} // namespace

void WindowActions::attachMenu(QWidget *widget, const QList<QAction *> &entries, std::function<void()> beforeShowing)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    new MenuOpener(widget, entries, std::move(beforeShowing));
}

QAction *WindowActions::add(const QString &text, KeyScope scope, QKeySequence::StandardKey key,
                            const QList<QKeySequence> &alsoKeys)
{
    auto *action = new QAction(text, this);
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence &also : alsoKeys) {
        if (!keys.contains(also))
            keys.append(also);
    }
    action->setShortcuts(keys);
    if (scope == KeyScope::WidgetsOwn) {
        // Bound to no widget, the key never reaches the action; a menu that holds the
        // action only shows it.
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    }
    action->setShortcutContext(Qt::WindowShortcut);
    if (!keys.isEmpty())
        scopes.append({action, scope});
    window->addAction(action);
    return action;
}

bool WindowActions::reaches(KeyScope scope, const QWidget *focus) const
{
    if (!focus)
        return true;
    if (scope == KeyScope::OutsideTextFields && qobject_cast<const TSpinEdit *>(focus))
        return false;
    const QList<TStringGrid *> grids = window->findChildren<TStringGrid *>();
    return std::none_of(grids.begin(), grids.end(),
                        [focus](const TStringGrid *grid) { return grid->cellEditor() && grid->cellEditor() == focus; });
}

bool WindowActions::keptFromActions(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->keyCombination());
    const QWidget *focus = window->focusWidget();
    return std::any_of(scopes.begin(), scopes.end(), [&](const std::pair<QAction *, KeyScope> &entry) {
        return entry.first->shortcuts().contains(pressed) && !reaches(entry.second, focus);
    });
}

// A shortcut request comes here only when the focused widget has not taken the key itself;
// accepting it sends the key to that widget instead of to an action.
// A Shift+F10 that no widget took comes here too; it opens the menu of the focused widget,
// its own or one attached here.
bool WindowActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::ShortcutOverride
        && keptFromActions(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    if (watched == window && event->type() == QEvent::KeyPress && asksForContextMenu(static_cast<QKeyEvent *>(event))) {
        if (QWidget *focus = window->focusWidget())
            requestContextMenu(focus);
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wimpel
