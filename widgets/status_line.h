// A line of text under the chain that says what the window's last command did.
#pragma once

#include "widgets/notice.h"

#include <QLabel>

namespace wimpel {

// A plain label to screen readers too, and each new text is announced to them by a notice of
// the line's: they speak a label's change of name, which Qt sends by itself, only for the focus.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // The one way the line's text changes.
    void say(const QString &text);

private:
    Notice *notice;
};

} // namespace wimpel
