// The solve command on in-memory tables: chains shown, tables left alone, errors reported.
#include "arrangement/exceptions.h"
#include "testing/memory_table.h"
#include "testing/start_up_stock.h"
#include "testing/table_form.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace wimpel {
namespace {

// A table is copied whole, never through the interface, where the copy would slice.
static_assert(!std::is_copy_assignable_v<StringGrid> && !std::is_copy_assignable_v<CountField>);
// The tests below take whole copies of a MemoryGrid as snapshots and compare them after a press.
static_assert(std::is_copy_assignable_v<MemoryGrid> && std::is_copy_constructible_v<MemoryGrid>);

// The window's two tables and count field as plain in-memory objects, solution table as
// the window creates it: 100 empty columns.
struct Window {
    MemoryGrid stockTable{10};
    MemoryGrid solutionTable{100};
    MemoryCountField countField{"10"};
    StockModel model;

    // The texts go into row 1 from column 0, so kind k stands in column k - 1. Columns beyond the
    // given texts stay empty, and an empty cell counts as 0 pennants.
    Window(const std::vector<std::string> &stock, const std::string &count) : countField(count)
    {
        for (std::size_t col = 0; col < stock.size(); ++col)
            stockTable.setCell(static_cast<int>(col), 1, stock[col]);
    }
    // Conversion and length errors pass through to the caller, which is how the error tests below
    // catch them.
    void solve() { pressSolve(model, stockTable, countField, solutionTable); }
    // Reads just the columns shown, so comparing a row checks the column count along with the
    // texts.
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> texts;
        for (int col = 0; col < solutionTable.colCount(); ++col)
            texts.push_back(solutionTable.cell(col, r));
        return texts;
    }
};

using Texts = std::vector<std::string>;

// One press that must end with a chain, the empty one included.
struct ChainCase {
    std::vector<std::string> stock;
    std::string count;
    Texts kinds; // row 1 of the solution table, one text per column shown
};
void PrintTo(const ChainCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.stock) << " count " << c.count;
}

class ChainShownTest : public testing::TestWithParam<ChainCase> {};

// Besides the chain, the stock table must come out unchanged: the command reads it and writes to
// the solution table alone.
TEST_P(ChainShownTest, ShowsPositionsAndKinds)
{
    const auto &[stock, count, kinds] = GetParam();
    Window window(stock, count);
    const MemoryGrid stockBefore = window.stockTable;
    window.solve();

    EXPECT_EQ(window.stockTable, stockBefore);
    EXPECT_EQ(window.row(1), kinds);
    Texts positions;
    // Row 0 numbers the positions from 1: the kinds 1, 2, 1 go with 1, 2, 3. A single empty text
    // stands for the empty chain, whose one remaining column has no number either.
    for (std::size_t p = 1; p <= kinds.size(); ++p)
        positions.push_back(kinds == Texts{""} ? "" : std::to_string(p));
    EXPECT_EQ(window.row(0), positions);
}

// The empty chain writes no cell: the one column left keeps its empty texts.
const Texts emptyChain{""};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, ChainShownTest, testing::Values(
    ChainCase{{"2", "1"}, "2", Texts{"1", "2", "1"}},
    ChainCase{{"2", "1", "1"}, "3", Texts{"1", "2", "1", "3"}},
    ChainCase{{"1", "1", "5"}, "2", Texts{"1", "2"}},
    ChainCase{{"", "3", "", "2"}, "4", Texts{"2", "4", "2", "4", "2"}},
    ChainCase{{"2", "-1"}, "2", Texts{"1"}},
    ChainCase{{"$2", "x1"}, "2", Texts{"1", "2", "1"}},
    ChainCase{{" 2", "+1"}, "2", Texts{"1", "2", "1"}},
    ChainCase{{"2", "1"}, "0", emptyChain},
    ChainCase{{"2", "1"}, "-4", emptyChain},
    ChainCase{{"2", "1"}, "", emptyChain},
    ChainCase{{"2", "1"}, "-", emptyChain},
    ChainCase{{"2", "1"}, "1,5", emptyChain},
    ChainCase{{"", "0"}, "2", emptyChain}));
// clang-format on

struct NoChainCase {
    std::vector<std::string> stock;
    std::string count;
};
void PrintTo(const NoChainCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.stock) << " count " << c.count;
}

class NoChainTest : public testing::TestWithParam<NoChainCase> {};

// A stock without a chain ends the press without an exception and without touching the solution
// table, which keeps its 100 empty columns. An empty chain differs: it cuts the table to one
// column.
TEST_P(NoChainTest, LeavesBothTablesAlone)
{
    const auto &[stock, count] = GetParam();
    Window window(stock, count);
    const MemoryGrid stockBefore = window.stockTable;
    const MemoryGrid untouched = window.solutionTable;
    window.solve();

    EXPECT_EQ(window.stockTable, stockBefore);
    EXPECT_EQ(window.solutionTable, untouched);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, NoChainTest, testing::Values(
    NoChainCase{{"3", "1"}, "2"},
    NoChainCase{{"1", "-2"}, "2"},
    // 501 pennants without a chain are no error.
    NoChainCase{{"252", "249"}, "2"}));
// clang-format on

TEST(SolveCommand, FiveHundredPennantsFillEveryPosition)
{
    // Two equal counts of 250 just fill the 500 positions. The least chain opens with kind 1 and
    // alternates, so the even position 500, in column 499, holds kind 2.
    Window window({"250", "250"}, "2");
    window.solve();
    ASSERT_EQ(window.solutionTable.colCount(), 500);
    EXPECT_EQ(window.solutionTable.cell(499, 0), "500");
    EXPECT_EQ(window.solutionTable.cell(499, 1), "2");
}

// The first press shows 2, 1, 2. With the count at 0 the chain is empty: the columns are cut to
// one but no cell is written, so position 1 and its kind 2 stay visible.
TEST(SolveCommand, EmptyChainKeepsColumnZeroOfTheLastChain)
{
    Window window({"1", "2"}, "2");
    window.solve();
    window.countField.setText("0");
    window.solve();
    EXPECT_EQ(window.solutionTable.colCount(), 1);
    EXPECT_EQ(window.row(0), Texts{"1"});
    EXPECT_EQ(window.row(1), Texts{"2"});
}

// Five and four pennants give nine columns; one of each gives two. The second press must lower the
// column count, or the tail of the old chain would still show.
TEST(SolveCommand, ShorterChainAfterLongerOneShowsOnlyItsColumns)
{
    Window window({"5", "4"}, "2");
    window.solve();
    ASSERT_EQ(window.solutionTable.colCount(), 9);
    window.stockTable.setCell(0, 1, "1");
    window.stockTable.setCell(1, 1, "1");
    window.solve();
    EXPECT_EQ(window.row(0), (Texts{"1", "2"}));
    EXPECT_EQ(window.row(1), (Texts{"1", "2"}));
}

// Three of kind 1 and one of kind 2 have no chain: of four positions kind 1 can take two, kind 2
// one, which covers three. The chain 1, 2, 1 from the first press stays.
TEST(SolveCommand, NoChainAfterAChainKeepsIt)
{
    Window window({"2", "1"}, "2");
    window.solve();
    const MemoryGrid shown = window.solutionTable;
    window.stockTable.setCell(0, 1, "3");
    window.solve();
    EXPECT_EQ(window.solutionTable, shown);
}

// A second press on the same model must not depend on what the first left in it. The 172 columns
// are the sum of the start-up counts.
TEST(SolveCommand, SameStockTwiceShowsTheSameChain)
{
    Window window(asTexts(startUpStock), "10");
    window.solve();
    const MemoryGrid first = window.solutionTable;
    window.solve();
    EXPECT_EQ(window.solutionTable, first);
    EXPECT_EQ(window.solutionTable.colCount(), 172);
}

// A stock with at least one cell that does not convert, and how far the reading gets before it
// stops.
struct InvalidCase {
    std::vector<std::string> stock;
    std::string count;
    std::string reported; // the text quoted in the message
    int countsRead;       // the cells left of the invalid one
};

void PrintTo(const InvalidCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.stock);
}

class InvalidCellTest : public testing::TestWithParam<InvalidCase> {};

// The cells are read from left to right and the first failing one is reported, even if others
// follow. All ten are read whatever the count: with a count of 2, a bad text in the tenth cell
// still ends the command.
TEST_P(InvalidCellTest, LeftmostInvalidCellEndsTheCommand)
{
    const auto &[stock, count, reported, countsRead] = GetParam();
    Window window(stock, count);
    // Marker values that no case supplies, so that anything the command writes into the model
    // before it fails can be told from what it left alone.
    window.model.Anzahl = 77;
    window.model.Bestand.values.fill(-9);
    const MemoryGrid untouched = window.solutionTable;
    try {
        window.solve();
        FAIL() << "no conversion error";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), "'" + reported + "' is not a valid integer value");
    }
    EXPECT_EQ(window.solutionTable, untouched);
    // The count is not stored when a cell fails, although counts left of that cell already are.
    EXPECT_EQ(window.model.Anzahl, 77);
    // Both sides are truth values: the marker must be gone for the kinds read and still there for
    // the rest. With countsRead 2, kinds 1 and 2 have changed and 3 to 10 still hold -9.
    for (int kind = 1; kind <= KindCount; ++kind)
        EXPECT_EQ(window.model.Bestand[kind] == -9, kind > countsRead) << "kind " << kind;
    EXPECT_EQ(window.model.searchCalls, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cells, InvalidCellTest, testing::Values(
    InvalidCase{{"x"}, "10", "x", 0},
    InvalidCase{{"2", "1.5"}, "10", "1.5", 1},
    InvalidCase{{"2", "12a"}, "2", "12a", 1},
    InvalidCase{{"7 "}, "10", "7 ", 0},
    InvalidCase{{"   "}, "10", "   ", 0},
    InvalidCase{{"1", "2", "a", "4", "5", "b"}, "10", "a", 2},
    InvalidCase{{"1", "1", "", "", "", "", "", "", "", "zz"}, "2", "zz", 9},
    InvalidCase{{"100%s"}, "10", "100%s", 0},
    // The conversion error wins over the 500-position limit: every cell is read first.
    InvalidCase{{"400", "400", "?"}, "3", "?", 2}));
// clang-format on

TEST(SolveCommand, ChainBeyondFiveHundredPositionsIsReportedWithoutSearch)
{
    // Of 501 positions kind 1 can take 251, half rounded up, and kind 2 has 250, so a chain exists
    // but is one position too long. That raises the error before Suche is called and leaves the
    // solution table as it was.
    Window window({"251", "250"}, "2");
    const MemoryGrid untouched = window.solutionTable;
    try {
        window.solve();
        FAIL() << "no error";
    } catch (const ETooManyPennants &error) {
        EXPECT_EQ(error.message(), "Zu viele Wimpel: eine Kette hat höchstens 500 Plätze");
    }
    EXPECT_EQ(window.solutionTable, untouched);
    EXPECT_EQ(window.model.searchCalls, 0);
}

// Here kind 1 is held to its share of 251 and kind 2 adds 249, which covers 500 of 501 positions.
// Since no chain exists, the press ends quietly instead of raising ETooManyPennants.
TEST(SolveCommand, StockBeyondFiveHundredPositionsWithoutChainIsNotSearched)
{
    Window window({"252", "249"}, "2");
    const MemoryGrid untouched = window.solutionTable;
    window.solve();
    EXPECT_EQ(window.solutionTable, untouched);
    EXPECT_EQ(window.model.searchCalls, 0);
}

// The length shown comes from the counts in the model, 2 + 1 = 3, not from the contents of folge.
// Position 4 is filled on purpose: column 3 must stay empty.
TEST(SolveCommand, ZeigeLoesungWritesCellsThenCutsTheColumns)
{
    StockModel model;
    model.Anzahl = 2;
    model.Bestand[1] = 2;
    model.Bestand[2] = 1;
    KindSequence folge;
    folge[1] = 1;
    folge[2] = 2;
    folge[3] = 1;
    folge[4] = 9; // beyond the chain: never shown
    MemoryGrid table(100);
    ZeigeLoesung(model, folge, table);
    EXPECT_EQ(table.colCount(), 3);
    EXPECT_EQ(table.cell(2, 0), "3");
    EXPECT_EQ(table.cell(2, 1), "1");
    EXPECT_EQ(table.cell(3, 1), "");
}

} // namespace
} // namespace wimpel
