// The accessible text of a text that only shows, on top of the text items.
#include "accessibility/whole_text.h"

#include "accessibility/text_items.h"

#include <utility>

namespace wimpel {

namespace {
// Answers each query from a fresh call of the source, so nothing is cached and offsets from an
// earlier call may no longer fit the text. Queries by boundary pass the item found through one
// helper, which writes both offsets unconditionally, so the pointers must not be null. An offset
// outside the text gives an empty string with -1 for both.
QString answer(const TextItem &item, int *startOffset, int *endOffset)
{
    *startOffset = item.start;
    *endOffset = item.end;
    return item.text;
}
} // namespace

WholeText::WholeText(std::function<QString()> source) : source(std::move(source))
{
}

QString WholeText::text(int startOffset, int endOffset) const
{
    // Fetched once, so that the clamped range and the cut apply to the same string. With ten
    // characters, 3 to -1 becomes 3 to 10 and gives seven; 8 to 4 gives none.
    const QString all = source();
    const TextRange range = clampedRange(all, startOffset, endOffset);
    return all.mid(range.start, range.end - range.start);
}

QString WholeText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                    int *endOffset) const
{
    // In "one two", a word query at offset 5 gives "one " with 0 and 4.
    return answer(textItemBefore(source(), offset, boundaryType), startOffset, endOffset);
}

QString WholeText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                   int *endOffset) const
{
    return answer(textItemAfter(source(), offset, boundaryType), startOffset, endOffset);
}

QString WholeText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                int *endOffset) const
{
    return answer(textItemAt(source(), offset, boundaryType), startOffset, endOffset);
}

int WholeText::characterCount() const
{
    // Counts UTF-16 units, as the offsets do, so an emoji may count as two.
    return static_cast<int>(source().size());
}

QString WholeText::attributes(int offset, int *startOffset, int *endOffset) const
{
    return answer(attributeRun(source(), offset), startOffset, endOffset);
}

void WholeText::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
}

int WholeText::selectionCount() const
{
    return 0;
}

void WholeText::addSelection(int, int)
{
}

void WholeText::removeSelection(int)
{
}

void WholeText::setSelection(int, int, int)
{
}

int WholeText::cursorPosition() const
{
    return 0;
}

void WholeText::setCursorPosition(int)
{
}

QRect WholeText::characterRect(int) const
{
    return {};
}

int WholeText::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void WholeText::scrollToSubstring(int, int)
{
}

// The source can only be read, so edits have nowhere to go and are ignored.
void WholeText::deleteText(int, int)
{
}

void WholeText::insertText(int, const QString &)
{
}

void WholeText::replaceText(int, int, const QString &)
{
}

} // namespace wimpel
