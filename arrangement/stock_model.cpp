// The search with its look-ahead: a kind is placed only where the rest can still be completed.
#include "arrangement/stock_model.h"

#include <algorithm>

namespace wimpel {

int StockModel::kindsInUse() const
{
    return std::clamp(Anzahl, 0, KindCount);
}

std::int64_t StockModel::pennantsToPlace() const
{
    std::int64_t sum = 0;
    for (int kind = 1; kind <= kindsInUse(); ++kind)
        sum += Bestand[kind];
    return sum;
}

// `remaining` positions are left after a pennant of `lastKind` (0: no pennant yet). They
// can be filled without equal neighbours exactly when the kinds, each held to its count and
// to the share of positions that it can take apart from itself (half rounded up, or half
// rounded down for the kind that must not open the rest), cover them all.
LookAhead StockModel::lookAhead(std::int64_t remaining, int lastKind) const
{
    LookAhead numbers{remaining, 0};
    if (remaining <= 0)
        return numbers;
    for (int kind = 1; kind <= kindsInUse(); ++kind) {
        if (Bestand[kind] < 1)
            continue;
        numbers.covered += std::min<std::int64_t>(Bestand[kind], shareOf(remaining, kind == lastKind));
    }
    return numbers;
}

std::int64_t StockModel::shareOf(std::int64_t remaining, bool justPlaced)
{
    return justPlaced ? remaining / 2 : (remaining + 1) / 2;
}

bool StockModel::completable(std::int64_t remaining, int lastKind) const
{
    return lookAhead(remaining, lastKind).passes();
}

bool StockModel::chainExists() const
{
    return completable(pennantsToPlace(), 0);
}

void StockModel::Suche(KindSequence &Folge, std::int32_t Tiefe, TErgebnis &Ergebnis)
{
    ++searchCalls;
    std::int64_t remaining = pennantsToPlace();
    if (remaining == 0) {
        Ergebnis.Gefunden = true;
        return;
    }
    // A chain that would run past the last position of Folge counts as no chain.
    if (Tiefe < 1 || Tiefe > PositionCount || remaining > PositionCount - Tiefe + 1)
        return;
    --remaining; // after the pennant placed at Tiefe
    for (int kind = 1; kind <= kindsInUse(); ++kind) {
        if (Bestand[kind] < 1 || (Tiefe > 1 && Folge[Tiefe - 1] == kind) || Ergebnis.Gefunden)
            continue;
        --Bestand[kind];
        if (completable(remaining, kind)) {
            Folge[Tiefe] = kind;
            Suche(Folge, Tiefe + 1, Ergebnis);
        }
        ++Bestand[kind];
    }
}

} // namespace wimpel
