// The outcome that a press of "Lösung" records and the status line's texts for it: against
// the plain search over a grid of small stocks, at the limit of the positions, and word for
// word.
#include "arrangement/conversion.h"
#include "arrangement/exceptions.h"
#include "arrangement/status_texts.h"
#include "testing/memory_table.h"
#include "testing/plain_search.h"
#include "testing/start_up_stock.h"
#include "testing/table_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>

namespace wimpel {
namespace {

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// One press of "Lösung" on the window's tables as plain objects, the solution table as the
// window creates it.
struct Press {
    MemoryGrid stockTable{KindCount};
    MemoryCountField countField;
    MemoryGrid solutionTable{100};
    StockModel model;
    ChainOutcome outcome;
    bool raised = false; // an error left the command

    Press(const std::vector<std::string> &stock, const std::string &count) : countField(count)
    {
        for (std::size_t col = 0; col < stock.size(); ++col)
            stockTable.setCell(static_cast<int>(col), 1, stock[col]);
    }
    void solve()
    {
        try {
            pressSolve(model, stockTable, countField, solutionTable, outcome);
        } catch (const Exception &) {
            raised = true;
        }
    }
};

ChainOutcome solved(const std::vector<std::int32_t> &counts, std::int32_t anzahl)
{
    Press press(asTexts(counts), IntToStr(anzahl));
    press.solve();
    return press.outcome;
}

struct OracleAnswer {
    bool found = false;
    std::vector<std::int32_t> chain;
};

// The plain search on its own copy of the stock.
OracleAnswer askOracle(StockModel model)
{
    PlainSearch oracle{model, 1'000'000};
    TErgebnis result;
    oracle.Suche(result.Folge, 1, result);
    EXPECT_FALSE(oracle.exhausted());
    if (!result.Gefunden)
        return {};
    return {true, chainOf(result.Folge, model.pennantsToPlace())};
}

// Four kinds that vary; while out of use, the kinds above them hold counts that would
// change every answer if they took part.
constexpr int VariedKinds = 4;

std::vector<std::int32_t> gridCounts(const std::vector<std::int32_t> &counts, std::int32_t anzahl)
{
    std::vector<std::int32_t> all = counts;
    for (int kind = VariedKinds + 1; kind <= KindCount; ++kind)
        all.push_back(anzahl <= VariedKinds ? (kind % 2 == 0 ? 9 : -9) : 0);
    return all;
}

void checkAgainstOracle(const std::vector<std::int32_t> &counts, std::int32_t anzahl)
{
    SCOPED_TRACE(testing::PrintToString(counts) + " Anzahl " + std::to_string(anzahl));
    const std::vector<std::int32_t> all = gridCounts(counts, anzahl);
    const ChainOutcome outcome = solved(all, anzahl);
    const OracleAnswer oracle = askOracle(makeStock(all, anzahl));
    const std::string text = solveStatusText(outcome);
    SCOPED_TRACE(text);

    const int inUse = std::clamp(anzahl, 0, KindCount);
    std::int64_t sum = 0;
    std::int64_t positives = 0;
    std::vector<KindAndCount> negatives;
    for (int kind = 1; kind <= std::min(inUse, VariedKinds); ++kind) {
        const std::int32_t count = counts[static_cast<std::size_t>(kind - 1)];
        sum += count;
        positives += std::max(count, 0);
        if (count < 0)
            negatives.push_back({kind, count});
    }
    EXPECT_EQ(outcome.pressedStock().kindsInUse(), inUse);
    EXPECT_EQ(negativeCounts(outcome.pressedStock()), negatives);

    switch (outcome.lastPress()) {
    case PressResult::ChainFound: {
        ASSERT_TRUE(oracle.found);
        EXPECT_EQ(outcome.chain()->kinds, oracle.chain);
        const std::set<std::int32_t> kinds(oracle.chain.begin(), oracle.chain.end());
        if (sum == 0)
            EXPECT_TRUE(text.starts_with("Leere Kette: "));
        else
            EXPECT_TRUE(text.starts_with("Kette aus " + std::to_string(sum) + " Wimpel, " + std::to_string(kinds.size())
                                         + " Sorte")
                        || text.starts_with("Kette aus " + std::to_string(sum) + " Wimpeln, "
                                            + std::to_string(kinds.size()) + " Sorte"));
        EXPECT_EQ(contains(text, "; die Kette "), !negatives.empty());
        break;
    }
    case PressResult::NoChain:
        EXPECT_FALSE(oracle.found);
        EXPECT_FALSE(outcome.chain());
        EXPECT_TRUE(text.starts_with("Keine Kette: "));
        EXPECT_EQ(contains(text, "negative Anzahl"), !negatives.empty());
        if (sum < 0) {
            EXPECT_EQ(outcome.noChainReason().crowding, KindAndCount{});
            EXPECT_TRUE(contains(text, "; zusammen sind das " + std::to_string(sum) + " Wimpel."));
        } else {
            // The blamed kind is the one to change: at the most it may have there is a
            // chain, with one more there is none.
            const NoChainReason &reason = outcome.noChainReason();
            const auto [kind, count] = reason.crowding;
            ASSERT_TRUE(kind >= 1 && kind <= std::min(inUse, VariedKinds));
            EXPECT_EQ(count, counts[static_cast<std::size_t>(kind - 1)]);
            EXPECT_EQ(reason.others, positives - count);
            StockModel changed = makeStock(all, anzahl);
            changed.Bestand[kind] = static_cast<std::int32_t>(reason.mostAllowed);
            EXPECT_TRUE(askOracle(changed).found);
            ++changed.Bestand[kind];
            EXPECT_FALSE(askOracle(changed).found);
            const std::string named = "Sorte " + std::to_string(kind);
            EXPECT_TRUE(text.starts_with("Keine Kette: " + named + " hat " + std::to_string(count) + " Wimpel, "));
            EXPECT_TRUE(contains(text, "; " + named + " dürfte höchstens " + std::to_string(reason.mostAllowed)));
        }
        break;
    case PressResult::TooManyPennants:
    case PressResult::ConversionError:
    case PressResult::None:
        ADD_FAILURE() << "every stock of the grid is solved";
        break;
    }
}

TEST(ChainOutcome, AgreesWithThePlainSearchOnEveryStockOfTheGrid)
{
    // Counts -3 to 5 for kinds 1 to 4, and count field values below, at and above the kinds.
    constexpr int lowest = -3;
    constexpr int values = 9;
    constexpr std::array<std::int32_t, 7> countFieldValues{-2, 0, 1, 2, 3, 4, 11};
    int stocks = 1;
    for (int kind = 0; kind < VariedKinds; ++kind)
        stocks *= values;
    for (int code = 0; code < stocks; ++code) {
        std::vector<std::int32_t> counts;
        for (int rest = code, kind = 0; kind < VariedKinds; ++kind, rest /= values)
            counts.push_back(lowest + rest % values);
        for (const std::int32_t anzahl : countFieldValues)
            checkAgainstOracle(counts, anzahl);
        if (testing::Test::HasFailure())
            return;
    }
}

struct RecordCase {
    std::vector<std::string> stock;
    std::string count;
    PressResult result;
    int length; // of the chain found, or -1 for none
};
void PrintTo(const RecordCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.stock) << " count " << c.count;
}

class OutcomeRecordTest : public testing::TestWithParam<RecordCase> {};

// What the command did is what it recorded: an error left it, a chain was written (the
// empty one cuts the table to one column), or the table was left alone.
TEST_P(OutcomeRecordTest, RecordsWhatTheCommandDid)
{
    const auto &[stock, count, result, length] = GetParam();
    Press press(stock, count);
    const MemoryGrid untouched = press.solutionTable;
    press.solve();

    EXPECT_EQ(press.outcome.lastPress(), result);
    EXPECT_EQ(press.raised, result == PressResult::TooManyPennants || result == PressResult::ConversionError);
    ASSERT_EQ(press.outcome.chain().has_value(), length >= 0);
    EXPECT_EQ(press.solutionTable != untouched, length >= 0);
    if (length > 0) {
        EXPECT_EQ(press.solutionTable.colCount(), length);
        const std::vector<std::int32_t> &kinds = press.outcome.chain()->kinds;
        ASSERT_EQ(kinds.size(), static_cast<std::size_t>(length));
        for (int col = 0; col < length; ++col)
            EXPECT_EQ(press.solutionTable.cell(col, 1), IntToStr(kinds[static_cast<std::size_t>(col)]));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, OutcomeRecordTest, testing::Values(
    RecordCase{{"250", "250"}, "2", PressResult::ChainFound, 500},
    RecordCase{{"50", "50", "50", "50", "50", "50", "50", "50", "50", "50"}, "11", PressResult::ChainFound, 500},
    RecordCase{{"2", "1"}, "0", PressResult::ChainFound, 0},
    RecordCase{{"251", "250"}, "2", PressResult::TooManyPennants, -1},
    RecordCase{{"252", "249"}, "2", PressResult::NoChain, -1},
    RecordCase{{"600"}, "1", PressResult::NoChain, -1},
    RecordCase{{"3", "1"}, "2", PressResult::NoChain, -1},
    RecordCase{{"2", "x"}, "2", PressResult::ConversionError, -1},
    // A negative count shortens the chain to the limit, or one short of it.
    RecordCase{{"251", "251", "-2"}, "3", PressResult::ChainFound, 500},
    RecordCase{{"251", "251", "-1"}, "3", PressResult::TooManyPennants, -1},
    RecordCase{{"300", "300", "-100"}, "3", PressResult::ChainFound, 500},
    RecordCase{{"2147483647", "2147483647"}, "2", PressResult::TooManyPennants, -1},
    RecordCase{{"2147483647", "-2147483648", "1"}, "3", PressResult::ChainFound, 0},
    RecordCase{{"-2147483648", "-2147483648"}, "2", PressResult::NoChain, -1},
    // Kinds above the count field's value play no part, however many pennants they hold.
    RecordCase{{"2", "1", "2147483647"}, "2", PressResult::ChainFound, 3}));
// clang-format on

// A press without a chain, or one that ends in an error, leaves the last chain as it was,
// with the stock it was found for.
TEST(ChainOutcome, KeepsTheLastChainFound)
{
    Press press({"2", "1"}, "2");
    press.solve();
    const FoundChain first = *press.outcome.chain();
    EXPECT_EQ(first.kinds, (std::vector<std::int32_t>{1, 2, 1}));
    EXPECT_EQ(first.stock, (StockInUse{{2, 1}}));
    for (const std::string text : {"3", "x", "600"}) {
        press.stockTable.setCell(0, 1, text);
        press.solve();
        EXPECT_NE(press.outcome.lastPress(), PressResult::ChainFound) << text;
        EXPECT_EQ(press.outcome.chain()->kinds, first.kinds) << text;
        EXPECT_EQ(press.outcome.chain()->stock, first.stock) << text;
    }
}

struct BelongsCase {
    std::vector<std::string> stock; // today's texts, after the chain of 2, 1, empty, 7 with count 2
    std::string count;
    bool belongs;
};
void PrintTo(const BelongsCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.stock) << " count " << c.count;
}

class ChainBelongsTest : public testing::TestWithParam<BelongsCase> {};

// The chain is the answer to today's texts exactly when they read, and read as the same
// kinds in use with the same counts.
TEST_P(ChainBelongsTest, ComparesTheStocksInUse)
{
    const auto &[stock, count, belongs] = GetParam();
    Press press({"2", "1", "", "7"}, "2");
    press.solve();
    for (int col = 0; col < KindCount; ++col)
        press.stockTable.setCell(col, 1,
                                 col < static_cast<int>(stock.size()) ? stock[static_cast<std::size_t>(col)] : "");
    press.countField.setText(count);
    EXPECT_EQ(press.outcome.chainBelongsTo(readStockInUse(press.stockTable, press.countField)), belongs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, ChainBelongsTest, testing::Values(
    BelongsCase{{"2", "1", "", "7"}, "2", true},
    BelongsCase{{"$2", " 1", "5", "-3"}, "+2", true}, // the same numbers; kinds 3 and 4 are not in use
    BelongsCase{{"2", "1", "", "x"}, "2", false},      // a count out of use that is no integer still fails the reading
    BelongsCase{{"3", "1", "", "7"}, "2", false},
    BelongsCase{{"2", "1", "", "7"}, "3", false},      // kind 3 in use, with 0
    BelongsCase{{"2", "1", "", "7"}, "1", false},
    BelongsCase{{"2", "1", "", "7"}, "abc", false}));
// clang-format on

TEST(ChainOutcome, NothingBelongsBeforeTheFirstChain)
{
    Press press({"3", "1"}, "2");
    EXPECT_FALSE(press.outcome.chainBelongsTo(readStockInUse(press.stockTable, press.countField)));
    press.solve();
    EXPECT_FALSE(press.outcome.chainBelongsTo(readStockInUse(press.stockTable, press.countField)));
}

struct TextCase {
    std::vector<std::int32_t> counts;
    std::int32_t anzahl;
    std::string text;
};
void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.counts) << " Anzahl " << c.anzahl;
}

class ChainTextTest : public testing::TestWithParam<TextCase> {};

// The text for the chain that the search itself writes.
TEST_P(ChainTextTest, NamesTheChainFound)
{
    const auto &[counts, anzahl, text] = GetParam();
    const ChainOutcome outcome = solved(counts, anzahl);
    ASSERT_EQ(outcome.lastPress(), PressResult::ChainFound);
    EXPECT_EQ(solveStatusText(outcome), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, ChainTextTest, testing::Values(
    TextCase{startUpStock, 10, "Kette aus 172 Wimpeln, 10 Sorten."},
    TextCase{{1}, 1, "Kette aus 1 Wimpel, 1 Sorte."},
    TextCase{{1, 1}, 2, "Kette aus 2 Wimpeln, 2 Sorten."},
    TextCase{{2, 0, 1}, 3, "Kette aus 3 Wimpeln, 2 Sorten."},
    TextCase{{250, 250}, 2, "Kette aus 500 Wimpeln, 2 Sorten."},
    TextCase{{}, 0, "Leere Kette: keine Sorte gewählt."},
    TextCase{{0, 7}, 1, "Leere Kette: Sorte 1 hat 0 Wimpel."},
    TextCase{{3, 4}, -5, "Leere Kette: keine Sorte gewählt."},
    TextCase{{0, 0, 0}, 3, "Leere Kette: Sorten 1 bis 3 haben zusammen 0 Wimpel."},
    TextCase{{}, 15, "Leere Kette: Sorten 1 bis 10 haben zusammen 0 Wimpel."}));
// clang-format on

class NoteTextTest : public testing::TestWithParam<TextCase> {};

// A negative count in use is said after the result, with what it cost the chain.
TEST_P(NoteTextTest, SaysWhatCannotBeMeant)
{
    const auto &[counts, anzahl, text] = GetParam();
    EXPECT_EQ(solveStatusText(solved(counts, anzahl)), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, NoteTextTest, testing::Values(
    TextCase{{-1, 2, 2}, 3, "Kette aus 3 Wimpeln, 2 Sorten. Sorte 1 hat -1 Wimpel; die Kette hat darum nur 3 Plätze."},
    // Only the kinds that the chain holds count: a negative count leaves pennants unplaced.
    TextCase{{1, 1, 1, -2}, 4, "Kette aus 1 Wimpel, 1 Sorte. Sorte 4 hat -2 Wimpel; die Kette hat darum nur 1 Platz."},
    TextCase{{5, 5, 5, -8}, 4, "Kette aus 7 Wimpeln, 2 Sorten. Sorte 4 hat -8 Wimpel; die Kette hat darum nur 7 Plätze."},
    TextCase{{3, -1, 4, -1}, 4,
             "Kette aus 5 Wimpeln, 2 Sorten. Sorte 2 hat -1 Wimpel und 1 weitere Sorte hat weniger als 0; "
             "die Kette hat darum nur 5 Plätze."},
    TextCase{{-1, 5, -2, 5, -3}, 5,
             "Kette aus 4 Wimpeln, 2 Sorten. Sorte 1 hat -1 Wimpel und 2 weitere Sorten haben weniger als 0; "
             "die Kette hat darum nur 4 Plätze."},
    TextCase{{2, -2}, 2,
             "Leere Kette: Sorten 1 und 2 haben zusammen 0 Wimpel. Sorte 2 hat -2 Wimpel; die Kette ist darum leer."},
    // A negative count of a kind out of use is no count of the chain's.
    TextCase{{2, 1, -5}, 2, "Kette aus 3 Wimpeln, 2 Sorten."},
    TextCase{{-1, 2, 2}, 11,
             "Kette aus 3 Wimpeln, 2 Sorten. Sorte 1 hat -1 Wimpel; die Kette hat darum nur 3 Plätze."}));
// clang-format on

class NoChainTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NoChainTextTest, SaysWhyThereIsNone)
{
    const auto &[counts, anzahl, text] = GetParam();
    const ChainOutcome outcome = solved(counts, anzahl);
    EXPECT_FALSE(outcome.chain());
    EXPECT_EQ(solveStatusText(outcome), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, NoChainTextTest, testing::Values(
    TextCase{{10, 5, 40, 15}, 4,
             "Keine Kette: Sorte 3 hat 40 Wimpel, die übrigen zusammen nur 30; Sorte 3 dürfte höchstens 31 haben."},
    TextCase{{3, 1}, 2, "Keine Kette: Sorte 1 hat 3 Wimpel, die übrigen zusammen nur 1; Sorte 1 dürfte höchstens 2 haben."},
    TextCase{{5}, 1, "Keine Kette: Sorte 1 hat 5 Wimpel, die übrigen keine; Sorte 1 dürfte höchstens 1 haben."},
    TextCase{{0, 2}, 2, "Keine Kette: Sorte 2 hat 2 Wimpel, die übrigen keine; Sorte 2 dürfte höchstens 1 haben."},
    TextCase{{1, 9, 50}, 2, "Keine Kette: Sorte 2 hat 9 Wimpel, die übrigen zusammen nur 1; Sorte 2 dürfte höchstens 2 haben."},
    TextCase{{600}, 1, "Keine Kette: Sorte 1 hat 600 Wimpel, die übrigen keine; Sorte 1 dürfte höchstens 1 haben."},
    // A negative count shortens the chain, so the crowding kind may have more.
    TextCase{{5, 1, -2}, 3,
             "Keine Kette: Sorte 1 hat 5 Wimpel, die übrigen zusammen nur 1; Sorte 1 dürfte höchstens 4 haben, "
             "da Sorte 3 eine negative Anzahl hat (-2)."},
    TextCase{{-1, 7, 1, -2}, 4,
             "Keine Kette: Sorte 2 hat 7 Wimpel, die übrigen zusammen nur 1; Sorte 2 dürfte höchstens 5 haben, "
             "da Sorten 1 und 4 negative Anzahlen haben (-1, -2)."},
    TextCase{{2, -4}, 2, "Keine Kette: Sorte 2 hat eine negative Anzahl (-4); zusammen sind das -2 Wimpel."},
    TextCase{{-1, -1, -1}, 3,
             "Keine Kette: Sorten 1, 2 und 3 haben negative Anzahlen (-1, -1, -1); zusammen sind das -3 Wimpel."},
    TextCase{{251, 250}, 2, "Zu viele Wimpel: 501, eine Kette hat höchstens 500 Plätze."},
    TextCase{{2147483647, 2147483647}, 2, "Zu viele Wimpel: 4294967294, eine Kette hat höchstens 500 Plätze."}));
// clang-format on

struct NamedCase {
    std::vector<std::int32_t> counts;
    std::int32_t anzahl;
    std::map<int, std::string> names; // by kind; the others keep "Sorte k"
    std::string text;
};

class NamedKindsTextTest : public testing::TestWithParam<NamedCase> {};

// A kind the user named is called by its name wherever a text names it alone or in a list.
TEST_P(NamedKindsTextTest, CallsTheKindsByTheirNames)
{
    const auto &[counts, anzahl, named, text] = GetParam();
    KindNames names = standardKindNames();
    for (const auto &[kind, name] : named)
        names[static_cast<std::size_t>(kind - 1)] = name;
    EXPECT_EQ(solveStatusText(solved(counts, anzahl), names), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, NamedKindsTextTest, testing::Values(
    NamedCase{{10, 5, 40, 15}, 4, {{3, "rot"}},
              "Keine Kette: rot hat 40 Wimpel, die übrigen zusammen nur 30; rot dürfte höchstens 31 haben."},
    NamedCase{{-1, 7, 1, -2}, 4, {{1, "Blau, hell"}},
              "Keine Kette: Sorte 2 hat 7 Wimpel, die übrigen zusammen nur 1; Sorte 2 dürfte höchstens 5 haben, "
              "da Blau, hell und Sorte 4 negative Anzahlen haben (-1, -2)."},
    NamedCase{{2, -4}, 2, {{2, "Grün"}}, "Keine Kette: Grün hat eine negative Anzahl (-4); zusammen sind das -2 Wimpel."},
    NamedCase{{-1, 2, 2}, 3, {{1, "Gelb"}},
              "Kette aus 3 Wimpeln, 2 Sorten. Gelb hat -1 Wimpel; die Kette hat darum nur 3 Plätze."},
    // A range of kinds in use keeps its numbers.
    NamedCase{{0, 0, 0}, 3, {{1, "rot"}}, "Leere Kette: Sorten 1 bis 3 haben zusammen 0 Wimpel."}));
// clang-format on

// The error box says what went wrong; the line is left as it was.
TEST(ChainOutcome, ConversionErrorHasNoTextOfItsOwn)
{
    Press press({"2", "7 "}, "2");
    press.solve();
    EXPECT_EQ(press.outcome.lastPress(), PressResult::ConversionError);
    EXPECT_EQ(press.outcome.conversionError(), "'7 ' is not a valid integer value");
    EXPECT_EQ(solveStatusText(press.outcome), "");
    EXPECT_EQ(solveStatusText(ChainOutcome{}), "");
}

class RandomStockTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(RandomStockTextTest, CountsKindsAndPennants)
{
    const auto &[counts, anzahl, text] = GetParam();
    EXPECT_EQ(randomStockText(makeStock(counts, anzahl)), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, RandomStockTextTest, testing::Values(
    TextCase{startUpStock, 10, "Neuer Zufallsbestand: 10 Sorten, 172 Wimpel."},
    TextCase{{1}, 1, "Neuer Zufallsbestand: 1 Sorte, 1 Wimpel."},
    TextCase{{50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 12, "Neuer Zufallsbestand: 10 Sorten, 500 Wimpel."},
    TextCase{{}, 0, "Neuer Zufallsbestand: 0 Sorten, 0 Wimpel."}));
// clang-format on

// The count field takes any integer; the search uses 0 to 10 kinds of it.
TEST(CountFieldText, SaysWhatTheValueCountsAs)
{
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {2250, "Anzahl 2250 zählt als 10."},
        {11, "Anzahl 11 zählt als 10."},
        {std::numeric_limits<std::int32_t>::max(), "Anzahl 2147483647 zählt als 10."},
        {10, ""},
        {0, ""},
        {-1, "Anzahl -1 zählt als 0: keine Sorte in Gebrauch."},
        {std::numeric_limits<std::int32_t>::min(), "Anzahl -2147483648 zählt als 0: keine Sorte in Gebrauch."},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(countFieldText(value), text) << value;
}

} // namespace
} // namespace wimpel
