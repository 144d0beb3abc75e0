// Opens a context menu as the mouse's right button or the menu key does and records its entries, then
// closes it, so a test sees what the user would be offered.
#pragma once

#include "testing/state_waits.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

// One entry as the menu shows it: its text (the mnemonic's & left out, as the menu underlines
// the letter instead) and key, greyed out or not; a separator is "-".
struct SeenEntry {
    QString text;
    QKeySequence key;
    bool enabled = true;
    bool operator==(const SeenEntry &) const = default;
};

inline QDebug operator<<(QDebug debug, const SeenEntry &entry)
{
    return debug << entry.text << entry.key << entry.enabled;
}

// The entries of the menu that a right click at place in widget opens (for a table: in its
// viewport), or the menu key in the focused widget; the chosen entry, if any, is triggered
// once the menu has closed and the focus is back where it was, as the next key needs it.
inline QList<SeenEntry> seenMenu(QWidget *widget, QPoint place, const QString &chosen = {},
                                 QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    QList<SeenEntry> seen;
    QPointer<QAction> toTrigger;
    const KeyTarget before;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                seen.append({QStringLiteral("-"), {}, true});
                continue;
            }
            const QString shown = QString(action->text()).remove(u'&');
            seen.append({shown, action->shortcut(), action->isEnabled()});
            if (shown == chosen)
                toTrigger = action;
        }
        menu->close();
    });
    poll.start(10);
    QContextMenuEvent event(reason, place, widget->mapToGlobal(place));
    QApplication::sendEvent(widget, &event);
    (void)before.restored();
    if (toTrigger)
        toTrigger->trigger();
    return seen;
}
