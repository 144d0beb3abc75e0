// The legend under a chain in its files and pages: each kind of the chain with a swatch of
// its colour, its name and its number of pennants, in lines no wider than asked.
#pragma once

#include "widgets/kind_style.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPainter;

namespace wimpel {

class KindLegend {
public:
    struct Entry {
        int kind;
        QString text;   // "rot: 12"
        QRectF swatch;  // filled with the kind's colour
        QRectF caption; // where the text stands
    };

    // The kinds of chain in kind order; an entry wider than width takes a line of its own,
    // and a name longer than that line allows, or than 20 lines' heights, is elided. Measured
    // in the font as device draws it, the screen when none: a printer's page is laid out in
    // its own dots.
    KindLegend(const QList<int> &chain, const KindStyle &style, const QFont &font, double width,
               const QPaintDevice *device = nullptr);

    // Its extent from its top-left corner at 0, 0.
    QSizeF size() const;
    const QList<Entry> &entries() const;
    // Draws it with its top-left corner at the painter's origin: the swatches outlined in
    // line, as wide as outline, the texts in text.
    void draw(QPainter &painter, const QColor &text, const QColor &line, double outline = 0.75) const;

private:
    KindStyle style;
    QFont font;
    QList<Entry> placed;
    QSizeF extent;
};

} // namespace wimpel
