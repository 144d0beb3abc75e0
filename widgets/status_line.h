// A line of text under the chain that says what the window's last command did.
#pragma once

#include "widgets/notice.h"

#include <QLabel>

namespace wimpel {

// A plain label to screen readers too, and each new text is announced to them, whole, by a
// notice of the line's: they speak a label's change of name, which Qt sends by itself, only for the focus.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // The one way the line's text changes, besides the remark.
    void say(const QString &text);
    // A sentence that follows every text the line says until it is changed; empty for none.
    void setRemark(const QString &remark);

private:
    void showTexts();

    Notice *notice;
    QString said;
    QString remark;
    bool announcing = false; // the line's text is told to screen readers on the next turn
};

} // namespace wimpel
