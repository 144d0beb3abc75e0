// Millimetres on a printer: the template is laid out in millimetres and drawn in the
// device's dots.
#pragma once

#include "bunting/template_layout.h"

#include <QRectF>

namespace wimpel {

class PageScale {
public:
    // For a device of `resolution` dots per inch.
    explicit PageScale(int resolution) : dotsPerMm(resolution / 25.4) {}
    double operator()(double mm) const { return mm * dotsPerMm; }
    QRectF rect(double x, double y, double width, double height) const
    {
        return QRectF((*this)(x), (*this)(y), (*this)(width), (*this)(height));
    }
    QRectF rect(const Area &area) const { return rect(area.x, area.y, area.width, area.height); }

private:
    double dotsPerMm;
};

} // namespace wimpel
