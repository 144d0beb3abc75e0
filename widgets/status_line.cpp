// The status line: a label that takes no focus and wraps a long text.
#include "widgets/status_line.h"

namespace wimpel {

StatusLine::StatusLine(QWidget *parent) : QLabel(parent), notice(new Notice(this))
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // A reason too long for one line goes on in a second, rather than being cut off.
    setWordWrap(true);
}

void StatusLine::say(const QString &text)
{
    said = text;
    showTexts();
}

void StatusLine::setRemark(const QString &text)
{
    if (remark == text)
        return;
    remark = text;
    showTexts();
}

// A text and the remark that follows from it mostly come in one turn of the event loop:
// screen readers hear the line once, whole.
void StatusLine::showTexts()
{
    setText(said.isEmpty() || remark.isEmpty() ? said + remark : said + u' ' + remark);
    if (announcing)
        return;
    announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcing = false;
            notice->tell(text());
        },
        Qt::QueuedConnection);
}

} // namespace wimpel
