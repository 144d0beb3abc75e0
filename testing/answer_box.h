// Answers the modal message boxes that an action opens: records what each box shows, then
// presses its OK button, so the action can return.
#pragma once

#include "testing/state_waits.h"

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

// Runs the action; hands each message box that it opens, in turn, to look once it is active
// with the focus on its button (or has stood in front for the bound without), then presses
// its OK button (or rejects a box without one), so the action can return. Returns once the
// window that was active before is active again.
inline void whenBoxShown(const std::function<void()> &action, const std::function<void(QMessageBox &)> &look)
{
    const KeyTarget before;
    FrontWait front;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !front.ready(*box))
            return;
        look(*box);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start(10);
    action();
    (void)before.activeAgain();
}

// Every box that the action opens, in the order they came.
inline QList<SeenBox> answerBoxes(const std::function<void()> &action)
{
    QList<SeenBox> boxes;
    whenBoxShown(action, [&boxes](QMessageBox &box) {
        SeenBox seen;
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
        boxes << seen;
    });
    return boxes;
}

// The first box that the action opens; not shown when it opens none.
inline SeenBox answerBox(const std::function<void()> &action)
{
    const QList<SeenBox> boxes = answerBoxes(action);
    return boxes.isEmpty() ? SeenBox{} : boxes.front();
}
