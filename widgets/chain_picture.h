// A picture of a chain of pennants as bunting: each pennant a triangle in its kind's colour,
// with its kind's number while the chain is short enough to read them; and the same chain as
// a document, for files and pages.
#pragma once

#include "arrangement/stock_model.h"
#include "widgets/kind_style.h"
#include "widgets/pennant_layout.h"

#include <QImage>

#include <QList>
#include <QStaticText>
#include <QWidget>

#include <array>

namespace wimpel {

class KindLegend;

// Where a tag of size `tag` stands beside the chain laid out as `pennants` in `area`: right of
// the last pennant, or else under the last row, or else over the end of the last row at the
// area's right edge. Empty for no pennants.
QRectF tagBeside(const QList<QRectF> &pennants, const QSizeF &tag, const QSizeF &area);

// What a document is drawn on: nothing, for an image to lay over others, or white paper.
enum class Ground { Transparent, White };

class ChainPicture : public QWidget {
    Q_OBJECT

public:
    explicit ChainPicture(QWidget *parent = nullptr);

    // The chain as its pennants' kind numbers, in order; showing a chain ends the faded look.
    void setChain(const QList<int> &chain);
    const QList<int> &chain() const;
    // The chain shown is no longer the answer to the stock: faded, under "letzte Kette".
    void setFaded(bool faded);
    bool isFaded() const;
    // The pennant marked as current, or -1 for none.
    void setCurrentPennant(int index);
    int currentPennant() const;

    // The kinds' colours, and their names in the document's legend.
    void setKindStyle(const KindStyle &style);
    const KindStyle &kindStyle() const;

    // The pennants' largest width, which a picture larger than the stored one raises.
    void setLargestPennantWidth(double width);

    // The layout at the picture's present size.
    const PennantLayout &layout() const;
    int pennantAt(const QPointF &place) const;

    // Where the "letzte Kette" tag stands while the chain is faded: beside its end; an empty
    // rectangle while there is no tag.
    QRectF tagPlace() const;
    // The chain's name, without the faded look: "Wimpelkette, 172 Wimpel".
    QString chainName() const;
    // Where a window shows more than one chain, which one this is: its accessible name and
    // description then begin "Einfache Suche: Wimpelkette, …". Empty for none.
    void setNamePrefix(const QString &prefix);

    // Draws the chain as it shows on screen into a painter whose device is size() large, so
    // files and pages show what the window does; but a faded chain is still the chain, so
    // they get it unfaded and without the tag.
    void draw(QPainter &painter) const;

    // The chain as a document: the pennants as the picture lays them out, in light lines
    // whatever the theme, never marked or faded, with a margin of half a pennant all round
    // and the legend under the chain. Its size in picture pixels, and its drawing into a
    // painter whose origin is its top-left corner.
    QSize documentSize() const;
    void drawDocument(QPainter &painter, Ground ground) const;
    // Where pennant index stands in the document.
    QRectF documentPennant(int index) const;

signals:
    void pennantClicked(int index);
    void chainChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Draws what reaches into the area, so a paint of part of the picture costs that part;
    // in pixels, stamps of the pennants stand in for drawing each one.
    void drawArea(QPainter &painter, const QRectF &area, bool fadedLook) const;
    // In lines of the given colour; stamps only where mayStamp, as they hold the screen's.
    void drawPennants(QPainter &painter, const QRectF &area, const QColor &lines, bool mayStamp) const;
    void drawPennant(QPainter &painter, const QRectF &pennant, int kind, const QColor &lines) const;
    // Where a document puts the chain's top-left corner, and how wide its legend may be.
    double documentMargin() const;
    QSizeF chainExtent() const;
    KindLegend documentLegend() const;
    const QImage &stampOf(int kind, qreal ratio) const;
    // Once per chain and size, not per paint: the layout and the numbers' text.
    void relayout();
    void nameForScreenReaders();
    QFont numberFont() const;

    QList<int> kinds; // the chain shown, kind numbers in order
    KindStyle style = KindStyle::standard();
    QString namePrefix;
    bool faded = false;
    int current = -1;
    double largestWidth = largestPennantWidth;
    PennantLayout pennants;
    QList<QStaticText> numbers; // of kinds 1 to 10, while the layout is numbered
    // A pennant of each kind, and one for any other number, as the screen shows it.
    mutable std::array<QImage, KindCount + 1> stamps;
    mutable qreal stampRatio = 0;
};

} // namespace wimpel
