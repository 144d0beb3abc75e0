// A picture of a chain of pennants as bunting: each pennant a triangle in its kind's tint,
// with its kind's number while the chain is short enough to read them.
#pragma once

#include "arrangement/stock_model.h"
#include "widgets/pennant_layout.h"

#include <QImage>

#include <QList>
#include <QStaticText>
#include <QWidget>

#include <array>

namespace wimpel {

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

    // The pennants' largest width, which a picture larger than the stored one raises.
    void setLargestPennantWidth(double width);

    // The layout at the picture's present size.
    const PennantLayout &layout() const;
    int pennantAt(const QPointF &place) const;

    // Draws the picture as it shows on screen into a painter whose device is size() large,
    // so files and pages show what the window does.
    void draw(QPainter &painter) const;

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
    void drawArea(QPainter &painter, const QRectF &area) const;
    void drawPennants(QPainter &painter, const QRectF &area) const;
    void drawPennant(QPainter &painter, const QRectF &pennant, int kind) const;
    const QImage &stampOf(int kind, qreal ratio) const;
    // Once per chain and size, not per paint: the layout and the numbers' text.
    void relayout();
    void nameForScreenReaders();
    QFont numberFont() const;

    QList<int> kinds; // the chain shown, kind numbers in order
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
