// The search without its completion look-ahead: every branch that the counts and the
// neighbour rule allow, tried in ascending order. Exponential, so only an oracle for tests.
#pragma once

#include "arrangement/stock_model.h"

namespace wimpel {

struct PlainSearch {
    StockModel &model;
    std::int64_t callBudget; // a search that runs out of it reports nothing found
    std::int64_t calls = 0;

    bool exhausted() const { return calls > callBudget; }

    void Suche(KindSequence &Folge, std::int32_t Tiefe, TErgebnis &Ergebnis)
    {
        if (++calls > callBudget)
            return;
        if (model.pennantsToPlace() == 0) {
            Ergebnis.Gefunden = true;
            return;
        }
        for (int kind = 1; kind <= model.kindsInUse(); ++kind) {
            if (model.Bestand[kind] < 1 || (Tiefe > 1 && Folge[Tiefe - 1] == kind) || Ergebnis.Gefunden)
                continue;
            Folge[Tiefe] = kind;
            --model.Bestand[kind];
            Suche(Folge, Tiefe + 1, Ergebnis);
            ++model.Bestand[kind];
        }
    }
};

} // namespace wimpel
