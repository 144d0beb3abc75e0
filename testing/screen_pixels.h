// What the screen shows of a widget, against what the widget paints now: a change that asks
// for no repaint leaves the screen showing the old pixels until something else repaints
// them. And the colours of an area, by which antialiased edges tell from hard ones.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWidget>

// The widget's area of its window as the window's last paints left it on the screen.
inline QImage onScreen(QWidget &widget)
{
    QWidget *window = widget.window();
    const QRect area(widget.mapTo(window, QPoint(0, 0)), widget.size());
    return widget.screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same area as the window paints it now, its background included.
inline QImage paintedNow(QWidget &widget)
{
    QWidget *window = widget.window();
    const QRect area(widget.mapTo(window, QPoint(0, 0)), widget.size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// For QTRY_VERIFY: the screen has caught up with what the widget paints.
inline bool screenShowsPainted(QWidget &widget)
{
    return onScreen(widget) == paintedNow(widget);
}

// How many different colours the area holds: a shape drawn with hard edges on a plain
// ground holds its fill, its outline and the ground; an antialiased one blends them.
inline int coloursIn(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}
