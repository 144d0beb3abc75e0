// How a string grid's accessible table numbers its children: the column headers of grid row 0
// by column, then the data cells of grid row 1 in the same order, then the open editor. Qt 6.4's
// bridge answers a column header's child index itself as its column, which this numbering makes
// true; and it reads cell extents at child index i from the cell at row i / columns, column
// i % columns of the table, which for a data cell is row 1. The grid's events and its accessible
// interfaces both number by these functions.
#pragma once

namespace wimpel {

// The child index of the cell of grid row `row` (0 or 1) in column `column` of `columns`.
constexpr int gridChildIndex(int column, int row, int columns)
{
    return row == 0 ? column : columns + column;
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
        return {0, index};
    if (index >= columns && index < 2 * columns)
        return {1, index - columns};
    return {-1, -1};
}

} // namespace wimpel
