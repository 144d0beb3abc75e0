// The stock and solution tables' shapes.
#include "widgets/table_shapes.h"

#include "arrangement/stock_model.h"
#include "widgets/string_grid.h"

namespace wimpel {

// Turns a grid into one of the two tables through its setters; the solution table sets neither
// editing nor tabs and so relies on a new grid having both off.
void shapeAsStockTable(TStringGrid &grid)
{
    grid.setColCount(KindCount);
    grid.setDefaultColWidth(64);
    for (int col = 0; col < KindCount; ++col)
        grid.setColWidth(col, 64);
    grid.setEditing(true);
    grid.setTabs(true);
    grid.setHorizontalScrollBarShown(false);
}

void shapeAsSolutionTable(TStringGrid &grid)
{
    grid.setColCount(100);
    grid.setDefaultColWidth(30);
    grid.setHorizontalScrollBarShown(true);
}

} // namespace wimpel
