// The start stock is drawn as the main window draws it at start, into tables of its own.
#include "stepwindow/example_stocks.h"

#include "arrangement/random_generator.h"
#include "arrangement/random_stock.h"
#include "arrangement/solve_command.h"
#include "arrangement/table.h"

#include <map>
#include <utility>

namespace wimpel {

namespace {

// Supplies the ready-made stocks, three from typed counts and one drawn. For the drawn one,
// startStock() passes a DrawnTable to Zufallsbestand() and then to LiesBestand(), together with
// the StockModel to fill; the table stands in as grid and count field in one, so no widget is
// needed. Each call of exampleStocks() builds the list anew.
class DrawnTable : public StringGrid, public CountField {
public:
    std::string cell(int col, int row) const override
    {
        // A cell that was not written reads as empty text and is not added to the map.
        const auto found = cells.find({col, row});
        return found == cells.end() ? std::string() : found->second;
    }
    void setCell(int col, int row, const std::string &text) override { cells[{col, row}] = text; }
    void setColCount(std::int32_t) override {}
    std::string fieldText() const override { return "10"; }

private:
    std::map<std::pair<int, int>, std::string> cells;
};

StockModel counted(std::initializer_list<std::int32_t> counts)
{
    StockModel stock;
    int kind = 0;
    // Kinds count from 1: {2, 1, 3} fills Bestand[1] to Bestand[3] and leaves kind at 3, which
    // becomes Anzahl.
    for (std::int32_t count : counts)
        stock.Bestand[++kind] = count;
    stock.Anzahl = kind;
    return stock;
}

StockModel startStock()
{
    DrawnTable table;
    RandomGenerator generator;
    // Must come before LiesBestand(), which would otherwise find each cell empty.
    Zufallsbestand(table, table, generator);
    StockModel stock;
    LiesBestand(stock, table, table);
    return stock;
}

} // namespace

QList<ExampleStock> exampleStocks()
{
    return {
        {QStringLiteral("2 1 3 (drei Sorten)"), counted({2, 1, 3})},
        {QStringLiteral("2 2"), counted({2, 2})},
        {QStringLiteral("3 1 1"), counted({3, 1, 1})},
        {QStringLiteral("Startbestand"), startStock()},
    };
}

} // namespace wimpel
