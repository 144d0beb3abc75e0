// The text items (characters, words, sentences, lines) of a text around an offset, found in
// time bounded by the text's length: what the accessible text interfaces answer with.
#pragma once

#include <QAccessible>
#include <QString>

namespace wimpel {

struct TextItem {
    QString text;
    int start = -1;
    int end = -1;
    bool operator==(const TextItem &other) const = default;
};

// The item that holds offset; at the end of the text an empty item there.
TextItem textItemAt(const QString &text, int offset, QAccessible::TextBoundaryType type);
// The item before, or after, the one that textItemAt gives; empty at the start or the end.
TextItem textItemBefore(const QString &text, int offset, QAccessible::TextBoundaryType type);
TextItem textItemAfter(const QString &text, int offset, QAccessible::TextBoundaryType type);

// A range of a text as asked from outside, with offsets of any value: both clamped into the
// text, an end of -1 standing for the end of the text, and an end before the start giving the
// empty range at the start.
struct TextRange {
    int start = 0;
    int end = 0;
    bool operator==(const TextRange &other) const = default;
};
TextRange clampedRange(const QString &text, int start, int end);
int clampedOffset(const QString &text, int offset);

// The whole text as one run of attributes, none of them set: a screen reader that joins the
// runs gets the whole text back.
TextItem attributeRun(const QString &text, int offset);

} // namespace wimpel
