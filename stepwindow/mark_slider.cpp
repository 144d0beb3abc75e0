// The marks stand below the groove, where the handle does not cover them.
#include "stepwindow/mark_slider.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace wimpel {

MarkSlider::MarkSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
}

void MarkSlider::setMarks(const QList<double> &newShares)
{
    if (newShares == shares)
        return;
    shares = newShares;
    update();
}

void MarkSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    if (shares.isEmpty())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre runs from half its width in to half its width short of the end.
    const double from = groove.left() + handle.width() / 2.0;
    const double span = groove.width() - handle.width();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    for (double share : shares) {
        const double x = from + share * span;
        painter.drawLine(QPointF(x, height() - 5), QPointF(x, height() - 1));
    }
}

} // namespace wimpel
