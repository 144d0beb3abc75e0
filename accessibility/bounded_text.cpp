// An accessible text interface over a whole text, on top of the text items.
#include "accessibility/bounded_text.h"

#include "accessibility/text_items.h"

#include <algorithm>

namespace wimpel {

namespace {
// Answers Qt's text interface from wholeText(), which is fetched anew for each question, so no
// copy can go stale. The functions of the text items choose the piece around an offset, and this
// helper splits their result into the returned string and the two offsets. The text is read-only
// here: it has no selection, caret or character places, and the setters do nothing.
QString answer(const TextItem &item, int *startOffset, int *endOffset)
{
    *startOffset = item.start;
    *endOffset = item.end;
    return item.text;
}
} // namespace

QString BoundedText::text(int startOffset, int endOffset) const
{
    const QString all = wholeText();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    // Clamped against start, so a reversed range gives an empty string instead of a negative
    // length. For a text of 5 characters, (3, 99) becomes 3 to 5 and (4, 2) becomes 4 to 4.
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, all.size());
    return all.mid(start, end - start);
}

QString BoundedText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    return answer(textItemBefore(wholeText(), offset, boundaryType), startOffset, endOffset);
}

QString BoundedText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    return answer(textItemAfter(wholeText(), offset, boundaryType), startOffset, endOffset);
}

QString BoundedText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                  int *endOffset) const
{
    return answer(textItemAt(wholeText(), offset, boundaryType), startOffset, endOffset);
}

int BoundedText::characterCount() const
{
    return static_cast<int>(wholeText().size());
}

QString BoundedText::attributes(int offset, int *startOffset, int *endOffset) const
{
    return answer(attributeRun(wholeText(), offset), startOffset, endOffset);
}

// Both offsets are set to -1 whatever the index, in keeping with a selection count of 0.
void BoundedText::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
}

int BoundedText::selectionCount() const
{
    return 0;
}

void BoundedText::addSelection(int, int)
{
}

void BoundedText::removeSelection(int)
{
}

void BoundedText::setSelection(int, int, int)
{
}

int BoundedText::cursorPosition() const
{
    return 0;
}

void BoundedText::setCursorPosition(int)
{
}

QRect BoundedText::characterRect(int) const
{
    return {};
}

int BoundedText::offsetAtPoint(const QPoint &) const
{
    // -1 means no character at that point, as characterRect gives no places to match against.
    return -1;
}

void BoundedText::scrollToSubstring(int, int)
{
}

} // namespace wimpel
