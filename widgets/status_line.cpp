// The status line: a one-line label that takes no focus.
#include "widgets/status_line.h"

namespace wimpel {

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void StatusLine::say(const QString &text)
{
    setText(text);
}

} // namespace wimpel
