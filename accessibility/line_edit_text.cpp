// The accessible text of a line edit, through the line edit's public interface only.
#include "accessibility/line_edit_text.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace wimpel {

LineEditText::LineEditText(QLineEdit *edit) : edit(edit), whole([this] { return lineText(); })
{
}

QString LineEditText::lineText() const
{
    return edit ? edit->text() : QString();
}

QString LineEditText::text(int startOffset, int endOffset) const
{
    return whole.text(startOffset, endOffset);
}

QString LineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                       int *endOffset) const
{
    return whole.textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString LineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    return whole.textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString LineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                   int *endOffset) const
{
    return whole.textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int LineEditText::characterCount() const
{
    return whole.characterCount();
}

QString LineEditText::attributes(int offset, int *startOffset, int *endOffset) const
{
    return whole.attributes(offset, startOffset, endOffset);
}

void LineEditText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (edit && selectionIndex == 0 && edit->hasSelectedText()) {
        *startOffset = static_cast<int>(edit->selectionStart());
        *endOffset = static_cast<int>(edit->selectionEnd());
    }
}

int LineEditText::selectionCount() const
{
    return edit && edit->hasSelectedText() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex)
{
    if (edit && selectionIndex == 0)
        edit->deselect();
}

void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (edit && selectionIndex == 0)
        edit->setSelection(startOffset, endOffset - startOffset);
}

int LineEditText::cursorPosition() const
{
    return edit ? edit->cursorPosition() : 0;
}

void LineEditText::setCursorPosition(int position)
{
    if (edit)
        edit->setCursorPosition(position);
}

// The caret's rectangle is the one place on screen that the line edit tells; the other
// characters stand at their advance from it.
QRect LineEditText::characterRect(int offset) const
{
    const QString all = lineText();
    if (!edit || offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(edit->font());
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(all.left(offset))
        - metrics.horizontalAdvance(all.left(edit->cursorPosition()));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int LineEditText::offsetAtPoint(const QPoint &point) const
{
    if (!edit)
        return -1;
    const QPoint local = edit->mapFromGlobal(point);
    if (!edit->rect().contains(local))
        return -1;
    return edit->inputMethodQuery(Qt::ImCursorPosition, QPointF(local)).toInt();
}

void LineEditText::scrollToSubstring(int, int)
{
}

} // namespace wimpel
