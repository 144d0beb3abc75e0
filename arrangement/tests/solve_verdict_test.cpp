// The verdict on a stock and the status line's texts: against the plain search over a grid
// of small stocks, against the solve command at the 500-position limit, and word for word.
#include "arrangement/exceptions.h"
#include "arrangement/solve_verdict.h"
#include "testing/memory_table.h"
#include "testing/plain_search.h"
#include "testing/start_up_stock.h"
#include "testing/table_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace wimpel {
namespace {

// Judges stocks with judgeStock and compares each answer with one reached by another route. On the
// grid, askOracle says whether a chain exists, while checkAgainstOracle recomputes the sums from
// the raw counts and checks the German text by fragments. The limit cases go in as cell texts
// through pressSolve, and its exception or its change to the solution table shows what happened.
// The remaining suites share TextCase and compare whole sentences. The model must be filled before
// judgeStock reads it, by makeStock or by the command, and a chain text also needs the sequence
// that Suche fills.
bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// The chain stays empty when nothing was found, so found must be read first: an empty chain that
// was found leaves the list empty too.
struct OracleAnswer {
    bool found = false;
    std::vector<std::int32_t> chain;
};

// The plain search on its own copy of the stock.
OracleAnswer askOracle(StockModel model)
{
    // An exhausted search proves nothing about the stock, so the expectation below fails the test
    // rather than let such an answer pass for "no chain".
    PlainSearch oracle{model, 1'000'000};
    TErgebnis result;
    oracle.Suche(result.Folge, 1, result);
    EXPECT_FALSE(oracle.exhausted());
    if (!result.Gefunden)
        return {};
    // The length of the chain is taken from the stock, not from the sequence.
    return {true, chainOf(result.Folge, model.pennantsToPlace())};
}

// Four kinds that vary; while out of use, the kinds above them hold counts that would
// change every answer if they took part.
constexpr int VariedKinds = 4;

// Bestand is indexed from 1. With a count field of 4 or less, kinds 5 to 10 get -9, 9, -9, 9, -9,
// 9; a larger value such as 11 brings them into use, so they are then left as makeStock set them.
StockModel gridStock(const std::vector<std::int32_t> &counts, std::int32_t anzahl)
{
    StockModel model = makeStock(counts, anzahl);
    if (anzahl <= VariedKinds) {
        for (int kind = VariedKinds + 1; kind <= KindCount; ++kind)
            model.Bestand[kind] = kind % 2 == 0 ? 9 : -9;
    }
    return model;
}

// Expected values are worked out from counts and anzahl alone, never from the model, so that a
// mistake in the verdict cannot hide in its own check. It returns void because ASSERT_TRUE below
// needs that.
void checkAgainstOracle(const std::vector<std::int32_t> &counts, std::int32_t anzahl)
{
    SCOPED_TRACE(testing::PrintToString(counts) + " Anzahl " + std::to_string(anzahl));
    StockModel model = gridStock(counts, anzahl);
    const SolveVerdict verdict = judgeStock(model);
    const OracleAnswer oracle = askOracle(model);
    TErgebnis searched;
    model.Suche(searched.Folge, 1, searched);
    const std::string text = solveStatusText(verdict, searched.Folge);
    SCOPED_TRACE(text);

    // Mirrors how the count field is read: -2 gives 0 kinds in use and 11 gives 10.
    const int inUse = std::clamp(anzahl, 0, KindCount);
    std::int64_t sum = 0;
    std::int64_t positives = 0;
    std::vector<KindAndCount> negatives;
    // The bound is also limited to the four varied kinds because counts has no entries beyond
    // them. With a count field of 11, the kinds above are in use but must add nothing to the sum.
    for (int kind = 1; kind <= std::min(inUse, VariedKinds); ++kind) {
        const std::int32_t count = counts[static_cast<std::size_t>(kind - 1)];
        sum += count;
        // Negative counts are left out here but lower sum. For 5, 1, -2 the positives are 6 and
        // the sum is 4: the pennants at hand and the places to fill are different numbers.
        positives += std::max(count, 0);
        if (count < 0)
            negatives.push_back({kind, count});
    }
    EXPECT_EQ(verdict.kindsInUse, inUse);
    EXPECT_EQ(verdict.pennants, sum);
    EXPECT_EQ(verdict.negatives, negatives);
    EXPECT_EQ(searched.Gefunden, oracle.found);

    switch (verdict.outcome) {
    case SolveOutcome::ChainFound: {
        EXPECT_TRUE(oracle.found);
        EXPECT_GT(sum, 0);
        // The set reduces the chain to its distinct kinds. These can be fewer than the kinds with
        // pennants, since a negative count may end the chain before each of them has had a place.
        const std::set<std::int32_t> kinds(oracle.chain.begin(), oracle.chain.end());
        // The fragments stop before the plural ending, so "Wimpel" also matches "Wimpeln" and
        // "Sorte" also matches "Sorten". The exact endings are left to ChainTextTest.
        EXPECT_TRUE(text.starts_with("Kette aus " + std::to_string(sum) + " Wimpel"));
        EXPECT_TRUE(contains(text, ", " + std::to_string(kinds.size()) + " Sorte"));
        break;
    }
    case SolveOutcome::EmptyChain:
        EXPECT_TRUE(oracle.found);
        EXPECT_EQ(sum, 0);
        EXPECT_TRUE(text.starts_with("Leere Kette: "));
        break;
    case SolveOutcome::NoChain:
        EXPECT_FALSE(oracle.found);
        EXPECT_TRUE(text.starts_with("Keine Kette: "));
        // "negative Anzahl" is also the start of "negative Anzahlen", so one search covers a
        // single negative kind and several.
        EXPECT_EQ(contains(text, "negative Anzahl"), !negatives.empty());
        if (sum < 0) {
            // With a sum below zero no single kind is to blame, so crowding must keep its default
            // value.
            EXPECT_EQ(verdict.crowding, KindAndCount{});
            EXPECT_TRUE(contains(text, "; zusammen sind das " + std::to_string(sum) + " Wimpel."));
        } else {
            // The blamed kind is the one to change: at the most it may have there is a
            // chain, with one more there is none.
            const auto [kind, count] = verdict.crowding;
            // An assertion, not an expectation, because kind is used as an index in the next
            // lines. On failure it leaves only this function; the grid loop notices through
            // HasFailure.
            ASSERT_TRUE(kind >= 1 && kind <= std::min(inUse, VariedKinds));
            EXPECT_EQ(count, counts[static_cast<std::size_t>(kind - 1)]);
            // Others counts only what the remaining kinds really have. For 5, 1, -2 it is 6 - 5 =
            // 1, while the negative count raises mostAllowed to 4: 4 + 1 - 2 leaves three places,
            // filled by 1 2 1. With 5 there are four places, and a single pennant of kind 2 cannot
            // keep the others apart.
            EXPECT_EQ(verdict.others, positives - count);
            StockModel changed = model;
            changed.Bestand[kind] = static_cast<std::int32_t>(verdict.mostAllowed);
            EXPECT_TRUE(askOracle(changed).found);
            // Goes from the most allowed to one more on the same stock. This works because
            // askOracle takes its model by value, so the first question leaves changed as it was.
            ++changed.Bestand[kind];
            EXPECT_FALSE(askOracle(changed).found);
            const std::string named = "Sorte " + std::to_string(kind);
            EXPECT_TRUE(text.starts_with("Keine Kette: " + named + " hat " + std::to_string(count) + " Wimpel, "));
            EXPECT_TRUE(contains(text, "; " + named + " dürfte höchstens " + std::to_string(verdict.mostAllowed)));
        }
        break;
    case SolveOutcome::TooManyPennants:
        // Four kinds of at most 5 pennants give 20 at the most, and kinds out of use are not
        // counted.
        ADD_FAILURE() << "no stock of the grid exceeds 500 positions";
        break;
    }
}

// Runs 9 * 9 * 9 * 9 = 6561 stocks, each with seven count field values, which makes 45927
// comparisons.
TEST(SolveVerdict, AgreesWithThePlainSearchOnEveryStockOfTheGrid)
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
        // Reads code as a four-digit number in base 9, lowest digit first, and shifts each digit
        // by -3. Code 0 gives -3, -3, -3, -3; code 10 has the digits 1, 1, 0, 0 and gives -2, -2,
        // -3, -3; code 6560 gives 5, 5, 5, 5.
        for (int rest = code, kind = 0; kind < VariedKinds; ++kind, rest /= values)
            counts.push_back(lowest + rest % values);
        for (const std::int32_t anzahl : countFieldValues)
            checkAgainstOracle(counts, anzahl);
        // Stops after the first stock that fails, once its seven count field values have run, so
        // that one mistake does not fill the log with thousands of reports.
        if (testing::Test::HasFailure())
            return;
    }
}

// The stock and the count are texts as they would stand in the cells. Crowding outranks the limit:
// 251 and 250 could alternate and fail only for making 501, whereas 252 and 249 also make 501 but
// count as no chain, because 252 is more than 249 + 1.
struct LimitCase {
    std::vector<std::string> stock;
    std::string count;
    SolveOutcome outcome;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitCase.
void PrintTo(const LimitCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.stock) << " count " << c.count;
}

class FiveHundredLimitTest : public testing::TestWithParam<LimitCase> {};

// The verdict, taken after the command's reading, says what the command did: raised the
// error, wrote a chain (the empty one cuts the table to one column) or left the table alone.
TEST_P(FiveHundredLimitTest, VerdictSaysWhatTheSolveCommandDid)
{
    const auto &[stock, count, outcome] = GetParam();
    MemoryGrid stockTable(KindCount);
    // Column 0 belongs to kind 1, and the counts stand in row 1.
    for (std::size_t col = 0; col < stock.size(); ++col)
        stockTable.setCell(static_cast<int>(col), 1, stock[col]);
    const MemoryCountField countField(count);
    MemoryGrid solutionTable(100);
    // The copy must be taken before the press, as it is the only record of the table's first
    // state.
    const MemoryGrid untouched = solutionTable;
    StockModel model;
    bool raised = false;
    // Only the limit error is expected. An exception of another type leaves the test body, and
    // GoogleTest reports it as a failure.
    try {
        pressSolve(model, stockTable, countField, solutionTable);
    } catch (const ETooManyPennants &) {
        raised = true;
    }
    // Must follow the press, which fills the model from the texts. It is also reached after the
    // error, so the verdict relies on the counts having been read before the error was raised.
    const SolveVerdict verdict = judgeStock(model);

    EXPECT_EQ(verdict.outcome, outcome);
    EXPECT_EQ(raised, verdict.outcome == SolveOutcome::TooManyPennants);
    EXPECT_EQ(solutionTable != untouched,
              verdict.outcome == SolveOutcome::ChainFound || verdict.outcome == SolveOutcome::EmptyChain);
    if (verdict.outcome == SolveOutcome::ChainFound) {
        // The chain takes one column per pennant: 251, 251 and -2 must leave 500 columns.
        EXPECT_EQ(solutionTable.colCount(), verdict.pennants);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, FiveHundredLimitTest, testing::Values(
    LimitCase{{"250", "250"}, "2", SolveOutcome::ChainFound},
    LimitCase{{"50", "50", "50", "50", "50", "50", "50", "50", "50", "50"}, "11", SolveOutcome::ChainFound},
    LimitCase{{"251", "250"}, "2", SolveOutcome::TooManyPennants},
    LimitCase{{"252", "249"}, "2", SolveOutcome::NoChain},
    LimitCase{{"600"}, "1", SolveOutcome::NoChain},
    // A negative count shortens the chain to the limit, or one short of it.
    LimitCase{{"251", "251", "-2"}, "3", SolveOutcome::ChainFound},
    LimitCase{{"251", "251", "-1"}, "3", SolveOutcome::TooManyPennants},
    LimitCase{{"300", "300", "-100"}, "3", SolveOutcome::ChainFound},
    LimitCase{{"2147483647", "2147483647"}, "2", SolveOutcome::TooManyPennants},
    LimitCase{{"2147483647", "-2147483648", "1"}, "3", SolveOutcome::EmptyChain},
    LimitCase{{"-2147483648", "-2147483648"}, "2", SolveOutcome::NoChain},
    // Kinds above the count field's value play no part, however many pennants they hold.
    LimitCase{{"2", "1", "2147483647"}, "2", SolveOutcome::ChainFound}));
// clang-format on

struct TextCase {
    // Entry 0 is the count of kind 1. The list may be shorter than the kinds in use, as in the
    // case with no counts and a count field of 15.
    std::vector<std::int32_t> counts;
    std::int32_t anzahl;
    std::string text;
};
void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.counts) << " Anzahl " << c.anzahl;
}

// Each fixture derived from the same parameter type gives its suite a name of its own, so the
// cases of one suite do not run through the test body of another.
class ChainTextTest : public testing::TestWithParam<TextCase> {};

// The text for the chain that the search itself writes.
TEST_P(ChainTextTest, NamesTheChainFound)
{
    const auto &[counts, anzahl, text] = GetParam();
    StockModel model = makeStock(counts, anzahl);
    TErgebnis result;
    model.Suche(result.Folge, 1, result);
    // Without a chain the sequence would say nothing about kinds, so the text is not compared at
    // all.
    ASSERT_TRUE(result.Gefunden);
    EXPECT_EQ(solveStatusText(judgeStock(model), result.Folge), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stocks, ChainTextTest, testing::Values(
    TextCase{startUpStock, 10, "Kette aus 172 Wimpeln, 10 Sorten."},
    TextCase{{1}, 1, "Kette aus 1 Wimpel, 1 Sorte."},
    TextCase{{1, 1}, 2, "Kette aus 2 Wimpeln, 2 Sorten."},
    TextCase{{2, 0, 1}, 3, "Kette aus 3 Wimpeln, 2 Sorten."},
    // Only the kinds that the chain holds count: a negative count leaves pennants unplaced.
    TextCase{{1, 1, 1, -2}, 4, "Kette aus 1 Wimpel, 1 Sorte."},
    TextCase{{5, 5, 5, -8}, 4, "Kette aus 7 Wimpeln, 2 Sorten."},
    TextCase{{250, 250}, 2, "Kette aus 500 Wimpeln, 2 Sorten."},
    TextCase{{}, 0, "Leere Kette: keine Sorte gewählt."},
    TextCase{{3, 4}, -5, "Leere Kette: keine Sorte gewählt."},
    TextCase{{0, 7}, 1, "Leere Kette: Sorte 1 hat 0 Wimpel."},
    TextCase{{2, -2}, 2, "Leere Kette: Sorten 1 und 2 haben zusammen 0 Wimpel."},
    TextCase{{0, 0, 0}, 3, "Leere Kette: Sorten 1 bis 3 haben zusammen 0 Wimpel."},
    TextCase{{}, 15, "Leere Kette: Sorten 1 bis 10 haben zusammen 0 Wimpel."}));
// clang-format on

class NoChainTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NoChainTextTest, SaysWhyThereIsNone)
{
    const auto &[counts, anzahl, text] = GetParam();
    // These texts rest on the verdict alone, so no search is run and an empty sequence is enough.
    EXPECT_EQ(solveStatusText(judgeStock(makeStock(counts, anzahl)), KindSequence{}), text);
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

class RandomStockTextTest : public testing::TestWithParam<TextCase> {};

// Needs neither a verdict nor a search. The case with a count field of 12 checks that the kinds
// named stop at 10.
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

} // namespace
} // namespace wimpel
