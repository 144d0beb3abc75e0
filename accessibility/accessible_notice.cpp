// The notice's accessible interface.
#include "accessibility/accessible_notice.h"

#include "widgets/notice.h"

namespace wimpel {

AccessibleNotice::AccessibleNotice(Notice *notice) : QAccessibleWidget(notice, QAccessible::Notification)
{
}

Notice *AccessibleNotice::notice() const
{
    return static_cast<Notice *>(widget());
}

QString AccessibleNotice::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? notice()->text() : QString();
}

// The widget itself never shows; to screen readers the notice shows while it tells its text.
QAccessible::State AccessibleNotice::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = !notice()->isTelling();
    state.offscreen = state.invisible;
    return state;
}

QRect AccessibleNotice::rect() const
{
    const QWidget *shownIn = notice()->parentWidget();
    return shownIn ? QRect(shownIn->mapToGlobal(QPoint(0, 0)), shownIn->size()) : QRect();
}

} // namespace wimpel
