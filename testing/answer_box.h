// Answers the modal message box that an action opens: records what the box shows, then
// presses its OK button, so the action can return.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <functional>

struct SeenBox {
    bool shown = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect geometry; // the box's own rectangle, by which Qt places it
    QRect frame;
    QRect okButton; // in global coordinates
    QRect screen;   // the available geometry of the box's screen
};

// Runs the action; when it opens a message box, hands the shown box to look and then
// presses its OK button (or rejects a box without one), so the action can return.
inline void whenBoxShown(const std::function<void()> &action, const std::function<void(QMessageBox &)> &look)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        look(*box);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start(10);
    action();
}

inline SeenBox answerBox(const std::function<void()> &action)
{
    SeenBox seen;
    whenBoxShown(action, [&seen](QMessageBox &box) {
        seen.shown = true;
        seen.title = box.windowTitle();
        seen.icon = box.icon();
        for (QAbstractButton *button : box.buttons())
            seen.buttons << box.standardButton(button);
        seen.text = box.text();
        seen.format = box.textFormat();
        seen.geometry = box.geometry();
        seen.frame = box.frameGeometry();
        seen.screen = box.screen()->availableGeometry();
        if (QAbstractButton *ok = box.button(QMessageBox::Ok))
            seen.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    });
    return seen;
}
