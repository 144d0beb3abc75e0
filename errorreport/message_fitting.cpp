// The error box's text fitted to the screen by its laid-out size.
#include "errorreport/message_fitting.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace wimpel {

namespace {

constexpr QChar ellipsis{0x2026};
constexpr QChar zeroWidthSpace{0x200B};

constexpr int reservedWidth = 100;
constexpr int reservedHeight = 160;
constexpr int wrappedBoxWidth = 500;

// How many characters the head keeps of n, one fewer where the n-th starts a surrogate pair.
qsizetype headLength(const QString &text, qsizetype n)
{
    return n > 0 && text.at(n - 1).isHighSurrogate() ? n - 1 : n;
}

// Where the tail of n characters starts, one later where it would start inside a pair.
qsizetype tailStart(const QString &text, qsizetype n)
{
    const qsizetype start = text.size() - n;
    return start < text.size() && text.at(start).isLowSurrogate() ? start + 1 : start;
}

} // namespace

MessageRoom messageRoom(QSize screen)
{
    const int boxWidth = std::min(screen.width() / 2, wrappedBoxWidth);
    return {boxWidth - reservedWidth, boxWidth, screen.height() - reservedHeight};
}

QSize laidOutSize(const QString &text, const QFont &font, int width)
{
    // A label set up as the box sets up its own lays the text out as the box will.
    QLabel label;
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setTextInteractionFlags(Qt::TextInteractionFlags(
        label.style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, &label)));
    label.setWordWrap(true);
    label.setText(text);
    return {label.minimumSizeHint().width(), label.heightForWidth(width)};
}

QString withBreakHints(const QString &text, const QFont &font, int width)
{
    const QFontMetricsF metrics(font);
    QString result;
    result.reserve(text.size());
    qreal run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        const qreal advance = metrics.horizontalAdvance(character);
        if (run > 0 && run + advance > width && !text.at(i).isMark() && !text.at(i).isSpace()) {
            result += zeroWidthSpace;
            run = 0;
        }
        result += character;
        run = text.at(i).isSpace() ? 0 : run + advance;
        i += pair ? 1 : 0;
    }
    return result;
}

QString fittedMessage(const QString &text, const QFont &font, MessageRoom room)
{
    const auto fits = [&](const QString &shown) {
        const QSize size = laidOutSize(shown, font, room.lineWidth);
        return size.width() <= room.runWidth && size.height() <= room.height;
    };
    if (text.size() <= 2 * shownEndChars) {
        const QString whole = withBreakHints(text, font, room.runWidth);
        if (fits(whole))
            return whole;
    }
    // The most characters at each end that fit; fewer never take more room.
    QString best = ellipsis;
    qsizetype low = 1;
    qsizetype high = std::min(text.size() / 2, shownEndChars);
    while (low <= high) {
        const qsizetype n = (low + high) / 2;
        const QString shown = withBreakHints(text.left(headLength(text, n)) + ellipsis + text.mid(tailStart(text, n)),
                                             font, room.runWidth);
        if (fits(shown)) {
            best = shown;
            low = n + 1;
        } else {
            high = n - 1;
        }
    }
    return best;
}

} // namespace wimpel
