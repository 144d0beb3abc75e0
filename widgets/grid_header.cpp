// The string grid's header row and its palettes per tint.
#include "widgets/grid_header.h"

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
    const QPalette &tinted = option->palette;
    if (tinted.cacheKey() == palette().cacheKey())
        return;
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
