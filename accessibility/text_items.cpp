// Text items by boundary type. Every loop moves its position strictly towards one end of the
// text, so each answer ends after at most as many steps as the text has characters.
#include "accessibility/text_items.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace wimpel {

namespace {

// Where items of one boundary type begin: a finder of Qt's and the boundaries it counts.
class ItemStarts {
public:
    ItemStarts(const QString &text, QAccessible::TextBoundaryType type) : text(text), type(type)
    {
        if (const auto finderType = finderTypeFor(type))
            finder.emplace(*finderType, text);
    }

    bool isStart(int position)
    {
        if (position <= 0 || position >= text.size())
            return true;
        if (!finder)
            return false;
        finder->setPosition(position);
        return finder->isAtBoundary() && counts();
    }

    // The start at or before position.
    int startAtOrBefore(int position)
    {
        if (isStart(position))
            return position;
        if (!finder)
            return 0;
        finder->setPosition(position);
        for (qsizetype previous = finder->toPreviousBoundary(); previous > 0; previous = finder->toPreviousBoundary())
            if (counts())
                return static_cast<int>(previous);
        return 0;
    }

    // The first start after position, or the end of the text.
    int startAfter(int position)
    {
        const int length = static_cast<int>(text.size());
        if (!finder || position >= length)
            return length;
        finder->setPosition(position);
        for (qsizetype next = finder->toNextBoundary(); next > 0 && next < length; next = finder->toNextBoundary())
            if (counts())
                return static_cast<int>(next);
        return length;
    }

private:
    static std::optional<QTextBoundaryFinder::BoundaryType> finderTypeFor(QAccessible::TextBoundaryType type)
    {
        switch (type) {
        case QAccessible::CharBoundary:
            return QTextBoundaryFinder::Grapheme;
        case QAccessible::WordBoundary:
            return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary:
            return QTextBoundaryFinder::Sentence;
        default:
            // A line edit shows one line: line, paragraph and no boundary give the whole text.
            return std::nullopt;
        }
    }

    // A word begins where a word starts; spaces and signs before it belong to the item before.
    bool counts() const
    {
        return type != QAccessible::WordBoundary
            || finder->boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
    }

    const QString &text;
    QAccessible::TextBoundaryType type;
    std::optional<QTextBoundaryFinder> finder;
};

int lengthOf(const QString &text)
{
    return static_cast<int>(text.size());
}

TextItem itemFrom(const QString &text, int start, int end)
{
    return {text.mid(start, end - start), start, end};
}

bool isOutside(const QString &text, int offset)
{
    return offset < 0 || offset > lengthOf(text);
}

} // namespace

TextItem textItemAt(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    if (isOutside(text, offset))
        return {};
    const int length = lengthOf(text);
    if (type == QAccessible::NoBoundary)
        return itemFrom(text, 0, length);
    if (offset == length)
        return {QString(), length, length};
    ItemStarts starts(text, type);
    return itemFrom(text, starts.startAtOrBefore(offset), starts.startAfter(offset));
}

TextItem textItemBefore(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    if (isOutside(text, offset))
        return {};
    if (type == QAccessible::NoBoundary)
        return {QString(), 0, 0};
    ItemStarts starts(text, type);
    const int start = offset == lengthOf(text) ? offset : starts.startAtOrBefore(offset);
    if (start == 0)
        return {QString(), 0, 0};
    return itemFrom(text, starts.startAtOrBefore(start - 1), start);
}

TextItem textItemAfter(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    if (isOutside(text, offset))
        return {};
    const int length = lengthOf(text);
    if (type == QAccessible::NoBoundary || offset == length)
        return {QString(), length, length};
    ItemStarts starts(text, type);
    const int start = starts.startAfter(offset);
    return itemFrom(text, start, starts.startAfter(start));
}

int clampedOffset(const QString &text, int offset)
{
    return std::clamp(offset, 0, lengthOf(text));
}

TextRange clampedRange(const QString &text, int start, int end)
{
    const int first = clampedOffset(text, start);
    const int last = end == -1 ? lengthOf(text) : clampedOffset(text, end);
    return {first, std::max(first, last)};
}

TextItem attributeRun(const QString &text, int offset)
{
    if (isOutside(text, offset))
        return {};
    return {QString(), 0, lengthOf(text)};
}

} // namespace wimpel
