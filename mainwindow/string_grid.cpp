/*
 * A table view that answers with constants: one column, the current cell at column 0 of row 1,
 * empty texts; no setter changes them.
 */
#include "string_grid.h"

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent) {}
std::string TStringGrid::cell(int, int) const { return {}; }
void TStringGrid::setCell(int, int, const std::string &) {}
void TStringGrid::setColCount(std::int32_t) {}
int TStringGrid::colCount() const { return 1; }
void TStringGrid::setDefaultColWidth(int) {}
void TStringGrid::setColWidth(int, int) {}
int TStringGrid::colWidth(int) const { return 0; }
void TStringGrid::setEditing(bool) {}
void TStringGrid::setTabs(bool) {}
void TStringGrid::setHorizontalScrollBarShown(bool) {}
// Column 0 is the one index inside a colCount of 1.
int TStringGrid::col() const { return 0; }
int TStringGrid::row() const { return 1; }
