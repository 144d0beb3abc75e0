// The shapes of the window's two tables: columns, widths, editing and keys, scroll bar.
// The window and the grid tests set their grids up through these, so both test the same.
#pragma once

namespace wimpel {

class TStringGrid;

// Ten columns of 64 pixels, row 1 editable in place, Tab moving between the cells, no
// scroll bar.
void shapeAsStockTable(TStringGrid &grid);

// A hundred read-only columns of 30 pixels and a horizontal scroll bar.
void shapeAsSolutionTable(TStringGrid &grid);

} // namespace wimpel
