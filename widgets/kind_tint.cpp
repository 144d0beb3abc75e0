// The ten kind tints and the cell texts that name a kind.
#include "widgets/kind_tint.h"

#include <array>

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
