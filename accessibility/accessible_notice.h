// A notice as a screen reader meets it: a notification with the notice's text, showing while
// the notice tells it, where the widget that shows the text stands.
#pragma once

#include <QAccessibleWidget>

namespace wimpel {

class Notice;

class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(Notice *notice);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

private:
    Notice *notice() const;
};

} // namespace wimpel
