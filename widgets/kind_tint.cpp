// The ten kind tints and the cell texts that name a kind.
#include "widgets/kind_tint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wimpel {

namespace {

// Rose, indigo, sand, green, cyan, wine, teal, olive, purple: the nine hues.
constexpr std::array<QRgb, 9> mutedHues{0xCC6677, 0x332288, 0xDDCC77, 0x117733, 0x88CCEE,
                                        0x882255, 0x44AA99, 0x999933, 0xAA4499};
// The palette's pale grey, light already: mixed with white it would vanish into the header
// row's own grey.
constexpr QRgb paleGrey = 0xDDDDDD;
constexpr int kindCount = static_cast<int>(mutedHues.size()) + 1;

// Two fifths of the way to white: light enough for black text at 5.4:1 or more, and dark
// enough that neighbouring tints stay apart also to protanopes, deuteranopes and tritanopes;
// halfway, teal and grey would come too close for protanopes.
QColor lightened(QRgb rgb)
{
    const auto mixed = [](int channel) { return (3 * channel + 2 * 255 + 2) / 5; };
    return QColor(mixed(qRed(rgb)), mixed(qGreen(rgb)), mixed(qBlue(rgb)));
}

// A channel's share of the light, from its sRGB encoding.
double linearLight(int channel)
{
    const double encoded = channel / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double luminanceOf(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearLight(rgb.red()) + 0.7152 * linearLight(rgb.green()) + 0.0722 * linearLight(rgb.blue());
}

} // namespace

std::optional<QColor> kindTint(int kind)
{
    if (kind < 1 || kind > kindCount)
        return std::nullopt;
    return kind == kindCount ? QColor(paleGrey) : lightened(mutedHues[kind - 1]);
}

QColor tintedTextColor()
{
    return Qt::black;
}

double wcagContrast(const QColor &a, const QColor &b)
{
    const double first = luminanceOf(a);
    const double second = luminanceOf(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableTint(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // Mixing with white raises every channel, so the contrast grows with each step; at the
    // last step the tint is white, 21:1.
    constexpr int steps = 255;
    for (int step = 0; step < steps; ++step) {
        const auto mixed = [step](int channel) { return channel + ((255 - channel) * step + steps / 2) / steps; };
        const QColor tint(mixed(rgb.red()), mixed(rgb.green()), mixed(rgb.blue()));
        if (wcagContrast(tint, tintedTextColor()) >= readableContrast)
            return tint;
    }
    return Qt::white;
}

QColor textColourOn(const QColor &ground)
{
    return wcagContrast(ground, Qt::black) >= wcagContrast(ground, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor fadedOver(const QColor &colour, const QColor &ground)
{
    const auto mixed = [](double channel, double under) { return fadedOpacity * channel + (1 - fadedOpacity) * under; };
    return QColor::fromRgbF(static_cast<float>(mixed(colour.redF(), ground.redF())),
                            static_cast<float>(mixed(colour.greenF(), ground.greenF())),
                            static_cast<float>(mixed(colour.blueF(), ground.blueF())));
}

std::optional<int> namedKind(const QString &text)
{
    // Checked before converting: a cell may hold a megabyte, and this runs at every repaint.
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    bool ok = false;
    const int kind = text.toInt(&ok);
    if (!ok || QString::number(kind) != text || kind < 1 || kind > kindCount)
        return std::nullopt;
    return kind;
}

} // namespace wimpel
