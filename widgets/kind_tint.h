// A light background tint per kind, the same in both tables, so equal kinds are seen at a
// glance: Paul Tol's colour-blind-safe "muted" palette, its nine hues mixed with two fifths
// white and its pale grey as it is.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace wimpel {

// Where a table shows tints: on no cell, on header cell i-1 for kind i (the stock table's
// kind numbers), or on every cell of row 1 whose text names a kind (the chain).
enum class KindTints { None, HeaderByColumn, CellsByText };

// The tint of kind 1 to 10; nothing for any other number.
std::optional<QColor> kindTint(int kind);

// The text colour on every tint: black, which keeps a contrast of at least 5.4:1 on all ten.
QColor tintedTextColor();

// WCAG 2's contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double wcagContrast(const QColor &a, const QColor &b);
// WCAG AA's least contrast for text: what black keeps on every tint a table shows.
constexpr double readableContrast = 4.5;
// A table tint for a kind of the given colour: the colour itself where black text on it
// keeps readableContrast, else the least mix with white that does.
QColor readableTint(const QColor &colour);
// Black or white, whichever stands out more on ground: a number on a pennant of any colour.
QColor textColourOn(const QColor &ground);

// The faded look of a chain that belongs to another stock and of kinds not in use: drawn at
// this opacity over their ground, in the picture and in the tables alike.
constexpr double fadedOpacity = 0.3;
// What colour shows when it is drawn faded over ground.
QColor fadedOver(const QColor &colour, const QColor &ground);

// The kind that a cell text names: exactly the decimal digits of 1 to 10, as the solve
// writes them. " 3", "03" or "$A" would convert to a kind, but no one reads them as one.
std::optional<int> namedKind(const QString &text);

} // namespace wimpel
