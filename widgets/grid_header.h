// The header row of a string grid: sections of set widths and a set height, whose tinted
// sections paint with one palette per tint, so the style's cached section pixmaps are found
// again.
#pragma once

#include <QHash>
#include <QHeaderView>
#include <QPalette>

namespace wimpel {

class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(QWidget *parent = nullptr);

protected:
    // Qt's own measures each section's text in bold to find sizes that nothing here asks for,
    // loading a bold font at start-up only for that.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    // Qt sets a section's tint into a fresh copy of the palette at every paint; the style keys
    // its pixmap cache by the palette's cache key, so each repaint, as after every error
    // box, added pixmaps until the cache was full.
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;

private:
    mutable QHash<QString, QPalette> palettes; // by the header's palette and the tint
};

} // namespace wimpel
