// The kinds' names and colours, "Sorte k" in today's tints unless the user chose others.
#include "widgets/kind_style.h"

#include "widgets/kind_tint.h"

namespace wimpel {

namespace {

// Kinds count from 1 and the array slots from 0, so the accessors ask this before they index: kind
// 0 would turn kind - 1 into a huge std::size_t.
bool isKind(int kind)
{
    return kind >= 1 && kind <= KindCount;
}

} // namespace

QString KindStyle::standardName(int kind)
{
    return QString::fromStdString(standardKindName(kind));
}

// Start from this for a complete style: a default-constructed one holds empty names and invalid
// colours, which name() and colour() hand out as they are.
KindStyle KindStyle::standard()
{
    KindStyle style;
    for (int kind = 1; kind <= KindCount; ++kind) {
        style.setName(kind, standardName(kind));
        // value() throws for a kind without a tint, so kindTint() must know every kind up to
        // KindCount.
        style.setColour(kind, kindTint(kind).value());
    }
    return style;
}

QString KindStyle::name(int kind) const
{
    return isKind(kind) ? names[static_cast<std::size_t>(kind - 1)] : standardName(kind);
}

QColor KindStyle::colour(int kind) const
{
    return isKind(kind) ? colours[static_cast<std::size_t>(kind - 1)] : QColor(Qt::lightGray);
}

QColor KindStyle::tableTint(int kind) const
{
    return readableTint(colour(kind));
}

KindNames KindStyle::textNames() const
{
    KindNames texts;
    for (int kind = 1; kind <= KindCount; ++kind)
        texts[static_cast<std::size_t>(kind - 1)] = name(kind).toStdString();
    return texts;
}

void KindStyle::setName(int kind, const QString &name)
{
    // A number outside 1 to KindCount is ignored.
    if (isKind(kind))
        names[static_cast<std::size_t>(kind - 1)] = name;
}

void KindStyle::setColour(int kind, const QColor &colour)
{
    if (isKind(kind))
        colours[static_cast<std::size_t>(kind - 1)] = colour;
}

} // namespace wimpel
