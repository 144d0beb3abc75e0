// What a press of "Lösung" made of the stock, and the status line's German texts for it and
// for a newly drawn random stock.
#pragma once

#include "arrangement/stock_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wimpel {

enum class SolveOutcome {
    ChainFound,      // the search writes a chain of `pennants` positions
    EmptyChain,      // no kind in use, or the counts in use add up to 0
    NoChain,         // the search finds nothing; the solution table keeps the last chain
    TooManyPennants, // a chain exists but is longer than the 500 positions of a result
};

struct KindAndCount {
    int kind = 0;
    std::int32_t count = 0;
    bool operator==(const KindAndCount &) const = default;
};

struct SolveVerdict {
    SolveOutcome outcome = SolveOutcome::EmptyChain;
    int kindsInUse = 0;
    // The sum of the counts in use, negatives included: the chain's length when one exists.
    std::int64_t pennants = 0;
    // The kinds in use whose count is below 0, ascending.
    std::vector<KindAndCount> negatives;
    // Only for NoChain with pennants above 0, the one case where a single kind is to blame:
    // it has more pennants than can stand apart in the chain, half its positions rounded up.
    KindAndCount crowding;        // that kind and its count
    std::int64_t others = 0;      // the positive counts of the other kinds in use, together
    std::int64_t mostAllowed = 0; // the largest count of that kind, all others as they are, that has a chain
};

// Judges the stock as LiesBestand left it, without a search: ChainFound or EmptyChain
// exactly when the solve command's search sets Gefunden, TooManyPennants exactly when the
// command raises ETooManyPennants, NoChain otherwise. A chain of S positions in which no
// two neighbours are equal and kind i occurs at most its count times exists exactly when
// S is 0, or S is above 0 and the positive counts, each capped at S/2 rounded up, add up to
// at least S; a negative count is never placed but shortens the chain. After a reading that
// ended with a conversion error the model holds no stock, so there is nothing to judge.
SolveVerdict judgeStock(const StockModel &model);

// The status line after "Lösung" for the verdict. For ChainFound, `Folge` holds the chain
// that the search wrote; the kinds counted are those that occur in it. For the other
// outcomes `Folge` is not read.
std::string solveStatusText(const SolveVerdict &verdict, const KindSequence &Folge);

// The status line after a random stock was drawn: its kinds in use and their pennants, for
// the stock read from the tables as LiesBestand reads it (into a model of the caller's own).
std::string randomStockText(const StockModel &model);

} // namespace wimpel
