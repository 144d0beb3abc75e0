// In-memory string grid and count field: the tables that tests, benchmarks and fuzzers use.
#pragma once

#include "arrangement/table.h"

#include <map>
#include <utility>

namespace wimpel {

class MemoryGrid : public StringGrid {
public:
    explicit MemoryGrid(std::int32_t colCount = 1) { MemoryGrid::setColCount(colCount); }

    std::string cell(int col, int row) const override
    {
        const auto found = cells.find({col, row});
        return found == cells.end() ? std::string{} : found->second;
    }
    void setCell(int col, int row, const std::string &text) override
    {
        // An empty text and a cell never written are the same to every reader.
        if (text.empty())
            cells.erase({col, row});
        else
            cells[{col, row}] = text;
    }
    void setColCount(std::int32_t count) override { colCount_ = count < 1 ? 1 : count; }

    std::int32_t colCount() const { return colCount_; }
    bool operator==(const MemoryGrid &other) const { return cells == other.cells && colCount_ == other.colCount_; }

private:
    std::map<std::pair<int, int>, std::string> cells;
    std::int32_t colCount_ = 1;
};

class MemoryCountField : public CountField {
public:
    explicit MemoryCountField(std::string text = {}) : text_(std::move(text)) {}

    std::string fieldText() const override { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

} // namespace wimpel
