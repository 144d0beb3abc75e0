// What the commands need of a string grid and of a count field, so that they run against
// plain in-memory tables as well as against the window's widgets.
#pragma once

#include <cstdint>
#include <string>

namespace wimpel {

// The interfaces are copied only as part of a whole table: through a base reference a copy
// would slice.
class StringGrid {
public:
    virtual ~StringGrid() = default;

    // The text last written into the cell (UTF-8); empty for a cell never written.
    virtual std::string cell(int col, int row) const = 0;
    // Also valid at or beyond the current column count: the text shows once the column does.
    virtual void setCell(int col, int row, const std::string &text) = 0;
    // A count below 1 shows one column; rows and fixed rows stay as they are.
    virtual void setColCount(std::int32_t count) = 0;

protected:
    StringGrid() = default;
    StringGrid(const StringGrid &) = default;
    StringGrid &operator=(const StringGrid &) = default;
};

class CountField {
public:
    virtual ~CountField() = default;

    // The text that the field shows at this moment, as UTF-8.
    virtual std::string fieldText() const = 0;

protected:
    CountField() = default;
    CountField(const CountField &) = default;
    CountField &operator=(const CountField &) = default;
};

} // namespace wimpel
