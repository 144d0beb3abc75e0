// The notice: its text, the time it shows to screen readers and the events that say so.
#include "widgets/notice.h"

#include <QAccessible>

namespace wimpel {

Notice::Notice(QWidget *parent, std::chrono::milliseconds shownFor) : QWidget(parent)
{
    // Hidden explicitly, or it would show with its parent.
    hide();
    setFocusPolicy(Qt::NoFocus);
    shown.setSingleShot(true);
    shown.setInterval(shownFor);
    connect(&shown, &QTimer::timeout, this, [this] { announce(QAccessible::ObjectHide); });
}

void Notice::tell(const QString &text)
{
    // A screen reader keeps the names it has read until told of a change, and would speak
    // the notice's last text again: the new text goes out as a change of name before the
    // show. A notice told anew while it shows is not hidden first, which would add an event
    // to each notice of a burst.
    told = text;
    shown.start();
    announce(QAccessible::NameChanged);
    announce(QAccessible::ObjectShow);
}

QString Notice::text() const
{
    return told;
}

bool Notice::isTelling() const
{
    return shown.isActive();
}

void Notice::announce(QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace wimpel
