// A notice for screen readers: a child widget that never shows on screen. Each text it is told
// shows to screen readers, as a notification, for a few seconds: Qt 6.4 has no announcement
// event, and Orca speaks a notification when it comes to show, where it speaks a changed name
// only for the focused object.
#pragma once

#include <QAccessible>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace wimpel {

class Notice : public QWidget {
    Q_OBJECT

public:
    // parent shows the same text on screen; the notice stands where parent is.
    explicit Notice(QWidget *parent, std::chrono::milliseconds shownFor = std::chrono::seconds(5));

    // Shows text to screen readers, in place of what they were shown before.
    void tell(const QString &text);

    QString text() const;
    // Whether screen readers are shown the text now.
    bool isTelling() const;

private:
    void announce(QAccessible::Event type);

    QString told;
    QTimer shown;
};

} // namespace wimpel
