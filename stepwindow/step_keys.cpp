// A shortcut request reaches the filter before the action; accepting it gives the key to the
// focused widget.
#include "stepwindow/step_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>

#include <algorithm>

namespace wimpel {

StepKeys::StepKeys(QWidget *window) : QObject(window), window(window)
{
    window->installEventFilter(this);
}

QAction *StepKeys::add(const QString &text, Qt::Key key)
{
    auto *action = new QAction(text, this);
    action->setShortcuts({QKeySequence(key), QKeySequence(Qt::CTRL | key)});
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    keys.append({key, action});
    return action;
}

void StepKeys::keepCtrlKeysFrom(QWidget *field)
{
    field->installEventFilter(this);
}

void StepKeys::pressMnemonicsAtOnce()
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const auto *push = qobject_cast<const QPushButton *>(button);
        if (!push || !push->menu()) // a menu button's press opens its menu, which Qt's own click does
            button->installEventFilter(this);
    }
}

bool widgetUsesKey(const QWidget *focus, int key)
{
    if (!focus)
        return false;
    if (qobject_cast<const QLineEdit *>(focus) || qobject_cast<const QAbstractSpinBox *>(focus))
        return true;
    const bool moving = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
    if (qobject_cast<const QAbstractSlider *>(focus))
        return moving;
    if (qobject_cast<const QAbstractItemView *>(focus))
        return true; // moving keys, Space and letters for its keyboard search
    if (qobject_cast<const QAbstractButton *>(focus) || qobject_cast<const QComboBox *>(focus))
        return key == Qt::Key_Space;
    return false;
}

bool StepKeys::eventFilter(QObject *watched, QEvent *event)
{
    // The field would take the key for itself: the press triggers the action here, and the
    // shortcut request is claimed so that the action does not run twice.
    if (event->type() == QEvent::Shortcut) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    const bool request = event->type() == QEvent::ShortcutOverride;
    if (watched != window && (request || event->type() == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto found = std::find_if(keys.begin(), keys.end(), [key](const std::pair<int, QAction *> &entry) {
            return entry.first == key->key();
        });
        if (key->modifiers() == Qt::ControlModifier && found != keys.end()) {
            if (request)
                event->accept();
            else
                found->second->trigger();
            return true;
        }
    }
    if (watched == window && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && widgetUsesKey(window->focusWidget(), key->key())) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wimpel
