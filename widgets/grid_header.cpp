// The string grid's header row and its palettes per tint.
#include "widgets/grid_header.h"

#include "widgets/kind_tint.h"
#include "widgets/string_grid_model.h"

#include <QStyleOptionHeader>

namespace wimpel {

GridHeader::GridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    return {sectionSize(logicalIndex), height()};
}

void GridHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    QPalette &tinted = option->palette;
    if (tinted.cacheKey() == palette().cacheKey())
        return;
    // A tinted section of a faded column: its tint and number as the picture fades them,
    // over the header's own ground.
    if (model()->headerData(logicalIndex, orientation(), FadedRole).toBool()) {
        const QColor ground = palette().color(QPalette::Button);
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::ButtonText})
            tinted.setColor(role, fadedOver(tinted.color(role), ground));
    }
    const QString key = QString::number(palette().cacheKey()) + u' '
        + tinted.color(QPalette::Button).name(QColor::HexArgb) + u' '
        + tinted.color(QPalette::Window).name(QColor::HexArgb) + u' '
        + tinted.color(QPalette::ButtonText).name(QColor::HexArgb);
    const auto found = palettes.constFind(key);
    if (found != palettes.constEnd())
        option->palette = *found;
    else
        palettes.insert(key, tinted);
}

} // namespace wimpel
