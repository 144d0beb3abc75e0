// The texts of one row of a grid, columns 0 to cols-1, as the window tests compare them.
#pragma once

#include "arrangement/table.h"

#include <QStringList>

inline QStringList rowTexts(const wimpel::StringGrid &grid, int row, int cols)
{
    QStringList texts;
    for (int col = 0; col < cols; ++col)
        texts << QString::fromStdString(grid.cell(col, row));
    return texts;
}
