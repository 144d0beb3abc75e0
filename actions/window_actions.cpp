// The window's actions: their texts and keys, the context menus that offer them, and the
// filter that keeps their keys from the fields that have their own.
#include "actions/window_actions.h"

#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace wimpel {

WindowActions::WindowActions(QWidget *window) : QObject(window), window(window)
{
    copyChain = add(QStringLiteral("Kette kopieren"), KeyScope::OutsideCellEditor);
    saveImage = add(QStringLiteral("Bild speichern …"), KeyScope::OutsideCellEditor, QKeySequence::Save);
    saveText = add(QStringLiteral("Als Text speichern …"), KeyScope::OutsideCellEditor);
    print = add(QStringLiteral("Drucken …"), KeyScope::OutsideCellEditor, QKeySequence::Print);
    // Desktops differ in which of Ctrl+Shift+Z and Ctrl+Y redo; both do here, as in most
    // table editors.
    undo = add(QStringLiteral("Rückgängig"), KeyScope::OutsideTextFields, QKeySequence::Undo);
    redo = add(QStringLiteral("Wiederholen"), KeyScope::OutsideTextFields, QKeySequence::Redo,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    cut = add(QStringLiteral("Ausschneiden"), KeyScope::WidgetsOwn, QKeySequence::Cut);
    copy = add(QStringLiteral("Kopieren"), KeyScope::WidgetsOwn, QKeySequence::Copy);
    paste = add(QStringLiteral("Einfügen"), KeyScope::WidgetsOwn, QKeySequence::Paste);
    clear = add(QStringLiteral("Löschen"), KeyScope::WidgetsOwn, QKeySequence::Delete);
    stepByStep = add(QStringLiteral("Schritt für Schritt …"), KeyScope::OutsideCellEditor, QKeySequence::UnknownKey,
                     {QKeySequence(Qt::Key_F6)});
    window->installEventFilter(this);
}

QList<QAction *> WindowActions::chainEntries() const
{
    return {copyChain, nullptr, saveImage, saveText, nullptr, print, nullptr, stepByStep};
}

QList<QAction *> WindowActions::stockEntries() const
{
    return {undo, redo, nullptr, cut, copy, paste, clear, nullptr, stepByStep};
}

void WindowActions::attachMenu(QWidget *widget, const QList<QAction *> &entries, std::function<void()> beforeShowing)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the place in its viewport.
    auto *scrollArea = qobject_cast<QAbstractScrollArea *>(widget);
    QWidget *origin = scrollArea ? scrollArea->viewport() : widget;
    connect(widget, &QWidget::customContextMenuRequested, this, [origin, entries, beforeShowing](const QPoint &place) {
        if (beforeShowing)
            beforeShowing();
        QMenu menu;
        for (QAction *entry : entries) {
            if (entry)
                menu.addAction(entry);
            else
                menu.addSeparator();
        }
        menu.exec(origin->mapToGlobal(place));
    });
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
bool WindowActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::ShortcutOverride
        && keptFromActions(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wimpel
