// A straightforward recursive recording of both searches' steps, written as Suche reads, to
// hold the trace's explicit-stack walk against.
#pragma once

#include "searchtrace/trace_state.h"

#include <algorithm>
#include <vector>

namespace wimpel {

// Runs either search by plain recursion on its own copy of the stock and writes down a step for
// each kind tried and for each call that ends without a chain. The flag found ends the loops of
// the calls still open, so nothing is recorded after Complete. A recording starts at depth 1 with
// a fresh object.
struct RecordedSearch {
    StockModel model;
    SearchKind search;
    std::vector<Step> steps;
    // Indexed by depth from 1; the call after the last position has depth PositionCount + 1, hence
    // the two extra entries.
    std::vector<std::int64_t> callsPerDepth = std::vector<std::int64_t>(PositionCount + 2);
    bool found = false;

    void add(StepKind stepKind, int depth, int pennantKind, int chainLength, KindCounts remaining)
    {
        Step step;
        step.number = static_cast<std::int64_t>(steps.size());
        step.kind = stepKind;
        step.depth = depth;
        step.pennantKind = pennantKind;
        step.chainLength = chainLength;
        step.remaining = remaining;
        steps.push_back(step);
    }

    void Suche(KindSequence &Folge, int Tiefe)
    {
        ++callsPerDepth[static_cast<std::size_t>(Tiefe)];
        if (model.pennantsToPlace() == 0) {
            found = true;
            add(StepKind::Complete, Tiefe, 0, Tiefe - 1, model.Bestand);
            return;
        }
        bool placed = false;
        for (int kind = 1; kind <= model.kindsInUse() && !found && Tiefe <= PositionCount; ++kind) {
            if (model.Bestand[kind] < 1) {
                add(StepKind::NoneLeft, Tiefe, kind, Tiefe - 1, model.Bestand);
                continue;
            }
            if (Tiefe > 1 && Folge[Tiefe - 1] == kind) {
                add(StepKind::EqualLeft, Tiefe, kind, Tiefe - 1, model.Bestand);
                continue;
            }
            // The look-ahead judges the stock without this pennant, so it is taken first; a cut
            // puts it back before its step is recorded.
            --model.Bestand[kind];
            if (search == SearchKind::Pruned && !model.lookAhead(model.pennantsToPlace(), kind).passes()) {
                ++model.Bestand[kind];
                add(StepKind::Cut, Tiefe, kind, Tiefe - 1, model.Bestand);
                continue;
            }
            add(StepKind::Placed, Tiefe, kind, Tiefe, model.Bestand);
            Folge[Tiefe] = kind;
            placed = true;
            Suche(Folge, Tiefe + 1);
            ++model.Bestand[kind];
        }
        if (found)
            return;
        // The caller puts its pennant back only after this call returns, so the step gets a copy
        // that already has it. With {2, 1, 3}, the plain search's dead end at depth 5 takes kind 3
        // back from position 4: chain length 3, remaining 0, 0, 3.
        KindCounts afterTakeBack = model.Bestand;
        const int takenBack = Tiefe > 1 ? Folge[Tiefe - 1] : 0;
        if (takenBack != 0)
            ++afterTakeBack[takenBack];
        add(placed ? StepKind::Return : StepKind::DeadEnd, Tiefe, takenBack, std::max(Tiefe - 2, 0), afterTakeBack);
    }
};

inline RecordedSearch recordSearch(const StockModel &model, SearchKind search)
{
    RecordedSearch recorded{model, search, {}};
    KindSequence folge;
    recorded.Suche(folge, 1);
    return recorded;
}

} // namespace wimpel
