// A line of text under the chain that says what the window's last command did.
#pragma once

#include <QLabel>

namespace wimpel {

// A plain label to screen readers too: each new text reaches them as the label's change of
// name, which Qt sends by itself.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // The one way the line's text changes.
    void say(const QString &text);
};

} // namespace wimpel
