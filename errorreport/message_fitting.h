// What the error box shows of a message: the whole text when its laid-out size fits the
// room on the screen, else its head and tail around "…".
#pragma once

#include <QSize>
#include <QString>

class QFont;

namespace wimpel {

// The most characters that the box keeps at each end of a text, so that it stays small and
// is laid out at once; a text of at most twice as many can be shown whole.
inline constexpr qsizetype shownEndChars = 400;

// The room for the text in a message box on a screen.
struct MessageRoom {
    int lineWidth; // where lines wrap: less than the box is wide
    int runWidth;  // the widest run without a break; a wider one would widen the box
    int height;
    bool operator==(const MessageRoom &) const = default;
};

// The room on a screen of the given available size. A message box that wraps its text is
// half the screen wide, 500 pixels at most, and grows for a run that is wider; its icon,
// margins, OK button and caption bar take the rest.
MessageRoom messageRoom(QSize screen);

// The size of the text as the box's label lays it out when it wraps within width: the
// widest run without a break, and the height, line breaks, word wrap and tab stops
// included.
QSize laidOutSize(const QString &text, const QFont &font, int width);

// The text with an invisible break opportunity (U+200B) before each character that would
// make a run without a space wider than width, where the label could not wrap it; never
// inside a surrogate pair, before a combining mark or before a space (where the label
// breaks anyway). Runs are measured in fractional advances, as the label lays them out.
QString withBreakHints(const QString &text, const QFont &font, int width);

// The text that the box shows in room: the whole text with break hints when it fits, else
// as many characters of its head and tail as fit, never cutting a surrogate pair.
QString fittedMessage(const QString &text, const QFont &font, MessageRoom room);

} // namespace wimpel
