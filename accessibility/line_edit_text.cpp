// The accessible text of a line edit, through the line edit's public interface only.
#include "accessibility/line_edit_text.h"

#include <QLineEdit>

#include <cmath>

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
        select(clampedRange(edit->text(), startOffset, endOffset));
}

void LineEditText::select(TextRange range)
{
    if (range.start == range.end)
        edit->setCursorPosition(range.start);
    else
        edit->setSelection(range.start, range.end - range.start);
}

int LineEditText::cursorPosition() const
{
    return edit ? edit->cursorPosition() : 0;
}

void LineEditText::setCursorPosition(int position)
{
    if (edit)
        edit->setCursorPosition(clampedOffset(edit->text(), position));
}

// A text shares its data with the one laid out until it changes; the layout holds a copy, so
// the data cannot come back for another text.
qreal LineEditText::advanceTo(const QString &text, int offset) const
{
    if (!layout.text().isSharedWith(text) || layout.font() != edit->font()) {
        layout.setText(text);
        layout.setFont(edit->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
    return layout.lineAt(0).cursorToX(offset);
}

// The caret's rectangle is the one place on screen that the line edit tells; the other
// characters stand at their advance from it. Qt's line edit widens that rectangle to reach
// 5 pixels left of the caret itself. Both edges are rounded, not the width, so that a box
// ends where the next one starts.
QRect LineEditText::characterRect(int offset) const
{
    constexpr int caretRectangleLead = 5;
    const QString all = lineText();
    if (!edit || offset < 0 || offset >= all.size())
        return {};
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal origin = caret.x() + caretRectangleLead - advanceTo(all, edit->cursorPosition());
    const int left = qRound(origin + advanceTo(all, offset));
    const int right = qRound(origin + advanceTo(all, offset + 1));
    const QRect local(std::min(left, right), caret.y(), std::abs(right - left), caret.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

// The character whose box holds the point; the line edit's own answer is the nearest caret
// place, which for the right half of a character is the next offset.
int LineEditText::offsetAtPoint(const QPoint &point) const
{
    if (!edit || !edit->rect().contains(edit->mapFromGlobal(point)))
        return -1;
    const int length = static_cast<int>(lineText().size());
    for (int offset = 0; offset < length; ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

void LineEditText::scrollToSubstring(int, int)
{
}

// Through the line edit's own editing, as a paste: the change is undoable and counts as the
// user's, so a cell editor hands it on to its cell.
void LineEditText::deleteText(int startOffset, int endOffset)
{
    if (!edit)
        return;
    const TextRange range = clampedRange(edit->text(), startOffset, endOffset);
    if (range.start == range.end)
        return;
    select(range);
    edit->del();
}

void LineEditText::insertText(int offset, const QString &text)
{
    if (!edit)
        return;
    const int at = clampedOffset(edit->text(), offset);
    select({at, at});
    edit->insert(text);
}

void LineEditText::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (!edit)
        return;
    select(clampedRange(edit->text(), startOffset, endOffset));
    edit->insert(text);
}

} // namespace wimpel
