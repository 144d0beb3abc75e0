// The status line: a label that takes no focus and wraps a long text.
#include "widgets/status_line.h"

namespace wimpel {

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // A reason too long for one line goes on in a second, rather than being cut off.
    setWordWrap(true);
}

void StatusLine::say(const QString &text)
{
    setText(text);
}

} // namespace wimpel
