// The German sentence of each kind of step, word for word, on steps of real searches.
#include "searchtrace/step_reason.h"
#include "searchtrace/tests/trace_stocks.h"
#include "searchtrace/trace_cursor.h"

#include <gtest/gtest.h>

namespace wimpel {
namespace {

// Drives one parameterised test from a table: each case builds a trace from its counts, moves a
// cursor to one step and checks that step's kind and its whole sentence. Step numbers count from
// zero within the search the case names, so a change in the order of steps moves them.
struct ReasonCase {
    std::string name;
    std::vector<std::int32_t> counts;
    SearchKind search;
    std::int64_t step;
    StepKind kind;
    std::string sentence;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const ReasonCase &reason, std::ostream *out)
{
    *out << reason.name;
}

class StepReasons : public testing::TestWithParam<ReasonCase> {};

TEST_P(StepReasons, TellTheStepWithItsNumbers)
{
    const ReasonCase &reason = GetParam();
    SearchTrace trace(makeStock(reason.counts, static_cast<std::int32_t>(reason.counts.size())));
    // The pruned steps can be read as soon as the trace exists; the plain ones must be counted
    // before a cursor returns them.
    if (reason.search == SearchKind::Plain)
        trace.countPlain({});
    TraceCursor cursor(trace, reason.search);
    const TraceState *state = cursor.at(reason.step);
    ASSERT_NE(state, nullptr);
    // The kind is checked by itself, so a shifted step number shows as a wrong kind and not just
    // as a wrong sentence.
    EXPECT_EQ(state->step.kind, reason.kind);
    EXPECT_EQ(stepReason(state->step), reason.sentence);
}

// With {2, 1, 3} the plain search places kinds 1, 2, 1, 3 in steps 0, 2, 3 and 6; steps 7 to 9
// reject the three kinds on position 5, so step 10 is the dead end and step 11 the return. With
// {3, 1}, placing kind 1 leaves 3 places and 2 of kind 1, above the rounded-down half 1; placing
// kind 2 leaves 3 of kind 1, above the rounded-up half 2.
const ReasonCase reasonCases[] = {
    {"Placed", startUpStock, SearchKind::Pruned, 0, StepKind::Placed, "Sorte 1 kommt auf Platz 1."},
    {"NoneLeft", startUpStock, SearchKind::Pruned, 1, StepKind::NoneLeft,
     "Sorte 1 geht hier nicht: von ihr ist kein Wimpel mehr übrig."},
    {"NegativeCount",
     {2, 1, -4},
     SearchKind::Pruned,
     2,
     StepKind::NoneLeft,
     "Sorte 3 geht hier nicht: ihre Anzahl ist negativ (-4)."},
    {"EqualLeft", startUpStock, SearchKind::Pruned, 4, StepKind::EqualLeft,
     "Sorte 2 geht hier nicht: links daneben, auf Platz 2, hängt schon Sorte 2."},
    {"CutForAnotherKind", startUpStock, SearchKind::Pruned, 634, StepKind::Cut,
     "Sorte 9 geht hier nicht: danach blieben 42 Plätze, und Sorte 10 hätte noch 22 Wimpel, mehr als die Hälfte (21)."},
    {"CutForAnotherKindOfAnOddRest",
     {3, 1},
     SearchKind::Pruned,
     1,
     StepKind::Cut,
     "Sorte 2 geht hier nicht: danach blieben 3 Plätze, und Sorte 1 hätte noch 3 Wimpel, mehr als die aufgerundete "
     "Hälfte (2)."},
    {"CutForTheKindJustPlaced",
     {3, 1},
     SearchKind::Pruned,
     0,
     StepKind::Cut,
     "Sorte 1 geht hier nicht: danach blieben 3 Plätze, und Sorte 1 hätte noch 2 Wimpel, mehr als die abgerundete "
     "Hälfte (1), denn sie dürfte nicht gleich wieder folgen."},
    {"CutBesideANegativeCount",
     {1, 1, 3, -1},
     SearchKind::Pruned,
     2,
     StepKind::Cut,
     "Sorte 2 geht hier nicht: danach blieben 2 Plätze, und Sorte 3 hätte noch 3 Wimpel, mehr als die Hälfte (1); "
     "zusammen füllten die Sorten nur 1 der 2 Plätze."},
    {"CutBelowZero",
     {2, 1, -4},
     SearchKind::Pruned,
     0,
     StepKind::Cut,
     "Sorte 1 geht hier nicht: danach hätten die Sorten zusammen -2 Wimpel, und die Kette würde nie fertig."},
    {"DeadEnd",
     {2, 1, 3},
     SearchKind::Plain,
     10,
     StepKind::DeadEnd,
     "Sackgasse: auf Platz 5 passt keine Sorte; Sorte 3 kommt von Platz 4 zurück in den Bestand."},
    {"Return",
     {2, 1, 3},
     SearchKind::Plain,
     11,
     StepKind::Return,
     "Platz 4 ist fertig probiert, ohne Kette; Sorte 1 kommt von Platz 3 zurück in den Bestand."},
    {"NoChain",
     {5, 1, 1},
     SearchKind::Pruned,
     3,
     StepKind::DeadEnd,
     "Sackgasse: auf Platz 1 passt keine Sorte; es gibt keine Kette."},
    {"Complete", {2, 1, 3}, SearchKind::Pruned, 13, StepKind::Complete, "Die Kette ist fertig: 6 Wimpel."},
    {"EmptyChain", {0, 0, 0}, SearchKind::Plain, 0, StepKind::Complete, "Die Kette ist fertig: sie ist leer."},
};

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Steps, StepReasons, testing::ValuesIn(reasonCases),
                         [](const testing::TestParamInfo<ReasonCase> &info) { return info.param.name; });

} // namespace
} // namespace wimpel
