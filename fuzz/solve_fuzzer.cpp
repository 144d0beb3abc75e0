// Fuzzes the whole solve command on in-memory tables: ten arbitrary cell texts, then an
// arbitrary count-field text, each ended by a backslash and one more byte. Whatever they
// hold, the command must end promptly, leave the stock alone and show only a valid chain.
#include "arrangement/conversion.h"
#include "arrangement/exceptions.h"
#include "fuzz/check.h"
#include "testing/memory_table.h"
#include "testing/plain_search.h"
#include "testing/table_form.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>

namespace {

using namespace wimpel;

// The solution table, remembering which cells the command writes.
class WatchedGrid : public StringGrid {
public:
    std::string cell(int col, int row) const override { return grid.cell(col, row); }
    void setCell(int col, int row, const std::string &text) override
    {
        highestColWritten = std::max(highestColWritten, col);
        // A negative column would not raise highestColWritten above -1, so it is caught here.
        wroteOutsideTwoRows = wroteOutsideTwoRows || row < 0 || row > 1 || col < 0;
        grid.setCell(col, row, text);
    }
    void setColCount(std::int32_t count) override
    {
        // Counts calls, not differences: setting the count it already has is a change too.
        ++colCountChanges;
        grid.setColCount(count);
    }
    // Sees only what went through this class; writes made directly to `grid` leave it true.
    bool untouched() const { return highestColWritten < 0 && !wroteOutsideTwoRows && colCountChanges == 0; }

    MemoryGrid grid{100};
    int highestColWritten = -1;
    bool wroteOutsideTwoRows = false;
    int colCountChanges = 0;
};

// What the command is to read, worked out cell by cell.
struct ExpectedStock {
    KindCounts counts;
    std::optional<std::string> invalidText; // the leftmost cell that is no integer
};

ExpectedStock expectedStock(const StringGrid &stockTable)
{
    ExpectedStock expected;
    for (int col = 0; col < KindCount; ++col) {
        const std::string text = stockTable.cell(col, 1);
        if (text.empty())
            continue;
        const auto value = tryStrToInt(text);
        if (!value) {
            expected.invalidText = text;
            break;
        }
        // Columns count from 0 and kinds from 1, so column 0 fills counts[1].
        expected.counts[col + 1] = *value;
    }
    return expected;
}

// A chain of `length` positions with no equal neighbours exists exactly when the kinds, each
// capped at half the positions rounded up, can fill them.
bool chainPossible(const KindCounts &counts, int kinds, std::int64_t length)
{
    // Negative counts can make the sum negative. Returning here also keeps the upper bound of the
    // clamp below from falling under its lower bound 0.
    if (length < 0)
        return false;
    std::int64_t fillable = 0;
    // Counts 3 and 1 make length 4 and a cap of 2: 2 + 1 = 3 is too few. Counts 3 and 2 make
    // length 5 and a cap of 3: 3 + 2 = 5 is enough. A negative count fills nothing, though it has
    // lowered the length.
    for (int kind = 1; kind <= kinds; ++kind)
        fillable += std::clamp<std::int64_t>(counts[kind], 0, (length + 1) / 2);
    return fillable >= length;
}

void checkShownChain(const WatchedGrid &solution, const KindCounts &counts, int kinds, std::int64_t length)
{
    check(length <= PositionCount, "a chain shown has at most 500 positions");
    check(solution.grid.colCount() == std::max<std::int64_t>(length, 1), "the column count is max(S, 1)");
    check(solution.colCountChanges == 1, "the column count is set once");
    // For the empty chain this asks for -1, that is, for no cell written at all.
    check(solution.highestColWritten == length - 1 && !solution.wroteOutsideTwoRows,
          "only rows 0 and 1 of the chain's columns are written");
    KindCounts used;
    // 0 is no kind, so the first position has no neighbour to clash with.
    std::int32_t previous = 0;
    for (int position = 1; position <= length; ++position) {
        check(solution.cell(position - 1, 0) == IntToStr(position), "row 0 numbers the positions");
        const auto kind = tryStrToInt(solution.cell(position - 1, 1));
        // Must come before the checks below: it aborts on a cell without an integer, and they
        // dereference `kind`.
        check(kind && *kind >= 1 && *kind <= kinds, "row 1 holds a kind in use");
        check(*kind != previous, "no two neighbours are equal");
        check(++used[*kind] <= counts[*kind], "no kind is used more often than its count");
        previous = *kind;
    }
}

// Where the plain search finishes within its budget, its first chain is the one to show.
void checkAgainstPlainSearch(const WatchedGrid &solution, const KindCounts &counts, std::int32_t anzahl,
                             std::int64_t length)
{
    // The oracle gets a model of its own, so its search leaves the one under test as the command
    // left it.
    StockModel oracleModel;
    oracleModel.Bestand = counts;
    oracleModel.Anzahl = anzahl;
    PlainSearch oracle{oracleModel, 20000};
    TErgebnis expected;
    oracle.Suche(expected.Folge, 1, expected);
    // A search cut off by its budget proves nothing about the chain, so nothing is compared.
    if (oracle.exhausted())
        return;
    check(expected.Gefunden, "the plain search finds a chain as well");
    for (int position = 1; position <= length; ++position)
        check(solution.cell(position - 1, 1) == IntToStr(expected.Folge[position]), "the chain is the least one");
}

} // namespace

// Works out the expected stock, presses solve once, then checks what holds for every outcome.
// After that the cases are split off in order, each returning early: an invalid cell, more than
// 500 positions, no possible chain, and last a chain shown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    MemoryGrid stockTable{KindCount};
    for (int col = 0; col < KindCount; ++col)
        stockTable.setCell(col, 1, input.ConsumeRandomLengthString());
    // Read after the cells; another order would give saved inputs a different meaning. When the
    // data runs out the strings are empty, so short inputs work as well.
    const MemoryCountField countField{input.ConsumeRandomLengthString()};

    // An earlier chain of one position, so that a display that writes nothing shows.
    WatchedGrid solution;
    // Written through `grid`, so that the watching counters still stand at their start when the
    // command runs.
    solution.grid.setCell(0, 0, "1");
    solution.grid.setCell(0, 1, "7");
    const MemoryGrid solutionBefore = solution.grid;
    const MemoryGrid stockBefore = stockTable;
    const ExpectedStock expected = expectedStock(stockTable);

    StockModel model;
    ChainOutcome outcome;
    std::optional<std::string> conversionError;
    std::optional<std::string> tooManyError;
    // Only these two exceptions are expected outcomes; any other escapes and ends the run as a
    // crash.
    try {
        pressSolve(model, stockTable, countField, solution, outcome);
    } catch (const EConvertError &error) {
        conversionError = error.message();
    } catch (const ETooManyPennants &error) {
        tooManyError = error.message();
    }

    check(stockTable == stockBefore, "the stock table is unchanged");
    check((outcome.lastPress() == PressResult::ConversionError) == conversionError.has_value(),
          "a conversion error is recorded exactly when it is raised");
    check((outcome.lastPress() == PressResult::TooManyPennants) == tooManyError.has_value(),
          "too many pennants are recorded exactly when they are reported");
    // Holds for the empty chain too, because setting the column count already makes the table
    // touched.
    check((outcome.lastPress() == PressResult::ChainFound) == !solution.untouched(),
          "a chain is recorded exactly when one is shown");
    if (expected.invalidText) {
        check(conversionError == "'" + *expected.invalidText + "' is not a valid integer value",
              "the leftmost invalid cell ends the command with its conversion error");
        check(model.searchCalls == 0, "no search after a conversion error");
        check(solution.untouched(), "no display after a conversion error");
        return 0;
    }
    check(!conversionError, "no conversion error without an invalid cell");
    check(model.Bestand == expected.counts, "Bestand holds the cells' counts after the command");
    check(model.Anzahl == countFieldValue(countField), "Anzahl is the count field's value");

    // A count field of 0 or less puts no kind in use, so the length is 0 and the empty chain is
    // the expected result.
    const int kinds = std::clamp(model.Anzahl, 0, KindCount);
    // Ten counts of up to 2147483647 add up to more than 32 bits hold.
    std::int64_t length = 0;
    for (int kind = 1; kind <= kinds; ++kind)
        length += expected.counts[kind];
    check(model.pennantsToPlace() == length, "S is the sum of the counts in use");
    const bool possible = chainPossible(expected.counts, kinds, length);

    if (length > PositionCount) {
        check(model.searchCalls == 0, "no search for more than 500 positions");
        check(solution.untouched(), "no display for more than 500 positions");
        // Two kinds of 300 each could form a chain of 600, so that is reported. One kind of 501 is
        // capped at 251 and forms none, so the command ends without a report.
        check(possible == tooManyError.has_value(), "too many pennants is reported exactly when a chain exists");
        check(!tooManyError || *tooManyError == "Zu viele Wimpel: eine Kette hat höchstens 500 Plätze",
              "the too-many message");
        return 0;
    }
    check(!tooManyError, "no too-many error within 500 positions");
    if (!possible) {
        check(model.searchCalls == 1, "a stock without a chain takes one call");
        check(solution.untouched() && solution.grid == solutionBefore, "no chain: the solution table stays");
        return 0;
    }
    // Together with the single call for an impossible stock, this leaves no room for trying a
    // position twice. The empty chain takes one call.
    check(model.searchCalls == length + 1, "a chain of S positions takes S + 1 calls");
    checkShownChain(solution, expected.counts, kinds, length);
    check(outcome.chain() && static_cast<std::int64_t>(outcome.chain()->kinds.size()) == length,
          "the chain recorded is the chain shown");
    // One column remains for the empty chain, still holding the texts set before the press.
    if (length == 0)
        check(solution.cell(0, 0) == "1" && solution.cell(0, 1) == "7", "the empty chain leaves column 0's texts");
    checkAgainstPlainSearch(solution, expected.counts, model.Anzahl, length);
    return 0;
}
