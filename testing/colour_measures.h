// Measures of colours for the tests of what the window shows: WCAG 2's contrast ratio, the
// CIE 1976 colour difference, and colours as people with a colour-vision deficiency see
// them (Machado, Oliveira and Fernandes 2009, full severity).
#pragma once

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace wimpel {

using Matrix = std::array<std::array<double, 3>, 3>;

inline double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline int encoded(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return static_cast<int>(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055)));
}

inline double relativeLuminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE L*a*b* under D65, and the distance of two colours in it (about 2.3 is just noticeable).
inline std::array<double, 3> lab(const QColor &colour)
{
    const double r = linear(colour.red());
    const double g = linear(colour.green());
    const double b = linear(colour.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double difference(const QColor &a, const QColor &b)
{
    const auto la = lab(a);
    const auto lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

inline const Matrix commonVision{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
inline const Matrix protanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
inline const Matrix deuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
inline const Matrix tritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

inline QColor seenWith(const Matrix &deficiency, const QColor &colour)
{
    const std::array<double, 3> in{linear(colour.red()), linear(colour.green()), linear(colour.blue())};
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = encoded(deficiency[row][0] * in[0] + deficiency[row][1] * in[1] + deficiency[row][2] * in[2]);
    return QColor(out[0], out[1], out[2]);
}

} // namespace wimpel
