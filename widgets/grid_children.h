// How a string grid's accessible table numbers its children: the data cells of grid row 1
// by column, then the column headers of grid row 0 in the same order, then the open editor.
// With this numbering a child's index is also its column in the row-major numbering by
// which Qt 6.4's bridge reads cell extents. The grid's events and its accessible interfaces
// both number by these functions.
#pragma once

namespace wimpel {

// The child index of the cell of grid row `row` (0 or 1) in column `column` of `columns`.
constexpr int gridChildIndex(int column, int row, int columns)
{
    return row == 1 ? column : columns + column;
}

// The child index of the open cell editor.
constexpr int gridEditorChildIndex(int columns)
{
    return 2 * columns;
}

// Which cell a child index names: its grid row and column; row -1 for none (the editor's
// index and any index outside).
struct GridChild {
    int row;
    int column;
};

constexpr GridChild gridChildAt(int index, int columns)
{
    if (index >= 0 && index < columns)
        return {1, index};
    if (index >= columns && index < 2 * columns)
        return {0, index - columns};
    return {-1, -1};
}

} // namespace wimpel
