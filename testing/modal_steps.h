// Answers the modal dialogs that an action opens one after another, as a user would: each
// step acts on the dialog in front once that dialog is of the step's kind and takes keys,
// then the next step waits for its own.
#pragma once

#include "testing/state_waits.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

struct ModalStep {
    std::function<bool(QWidget *)> answers; // whether the dialog in front is this step's
    std::function<void(QWidget *)> act;
};

// A step for a dialog of class Dialog.
template <typename Dialog> ModalStep onDialog(std::function<void(Dialog *)> act)
{
    return {[](QWidget *dialog) { return qobject_cast<Dialog *>(dialog) != nullptr; },
            [act](QWidget *dialog) { act(static_cast<Dialog *>(dialog)); }};
}

// Runs the action and answers its dialogs with the steps; returns how many steps were taken,
// once the window that was active before is active again.
inline int answerDialogs(const std::function<void()> &action, const QList<ModalStep> &steps)
{
    const KeyTarget before;
    FrontWait front;
    int taken = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (taken >= steps.size() || !dialog || !dialog->isVisible() || !steps[taken].answers(dialog)
            || !front.ready(*dialog))
            return;
        // Acting may open the next dialog in a loop of its own, which this poll must reach.
        QTimer::singleShot(0, dialog, [target = QPointer<QWidget>(dialog), act = steps[taken].act] {
            if (target)
                act(target);
        });
        ++taken;
    });
    poll.start(10);
    action();
    (void)before.activeAgain();
    return taken;
}
