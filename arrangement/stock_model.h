// The stock of pennants, the result record of one solve, and the search that strings the
// stock into a chain with no two equal neighbours.
#pragma once

#include <array>
#include <cstdint>

namespace wimpel {

constexpr int KindCount = 10;      // kinds 1 to 10
constexpr int PositionCount = 500; // positions 1 to 500

// A fixed number of integers indexed from 1, as positions and kinds are numbered.
template <int Size> struct OneBased {
    std::array<std::int32_t, Size> values{};

    std::int32_t &operator[](int index) { return values[index - 1]; }
    std::int32_t operator[](int index) const { return values[index - 1]; }
    bool operator==(const OneBased &) const = default;
};

using KindSequence = OneBased<PositionCount>; // kind numbers by position
using KindCounts = OneBased<KindCount>;       // counts of pennants by kind

// The numbers that the search's look-ahead weighs for `remaining` positions after a pennant
// of `lastKind`: how many of them the kinds in use can cover, each held to its count and to
// its share.
struct LookAhead {
    std::int64_t remaining = 0;
    std::int64_t covered = 0;

    // Whether the rest can still be completed: nothing left, or every position covered.
    bool passes() const { return remaining <= 0 ? remaining == 0 : covered >= remaining; }
    bool operator==(const LookAhead &) const = default;
};

struct TErgebnis {
    bool Gefunden = false;
    KindSequence Folge;
};

class StockModel {
public:
    std::int32_t Anzahl = 0; // kinds 1 to Anzahl are in use; above 10 means all ten
    KindCounts Bestand;

    // Fills Folge from position Tiefe on, depth first, trying the kinds in ascending order,
    // so the first complete chain is the lexicographically least one. A chain is complete
    // when the counts of the kinds in use sum to zero; a negative count is never placed but
    // lowers that sum. A kind is passed over when the rest could not be completed after it,
    // so the search never enters a dead end: it makes S + 1 calls when a chain of S
    // positions exists and one call when none does. Every count it changes is restored.
    void Suche(KindSequence &Folge, std::int32_t Tiefe, TErgebnis &Ergebnis);

    // The kinds that take part in a search: 1 to this number.
    int kindsInUse() const;
    // The sum of the counts of the kinds in use, negatives included.
    std::int64_t pennantsToPlace() const;
    // Whether the stock can be strung into a chain of exactly pennantsToPlace() positions;
    // asks nothing of Folge and changes nothing.
    bool chainExists() const;

    // The look-ahead that Suche asks before it places a kind, with its numbers.
    LookAhead lookAhead(std::int64_t remaining, int lastKind) const;
    // The positions of `remaining` that one kind can take without two of it side by side: half
    // rounded up, or half rounded down for the kind just placed, which must not open the rest.
    static std::int64_t shareOf(std::int64_t remaining, bool justPlaced);

    // Calls of Suche since construction: what the benchmarks and tests measure.
    std::int64_t searchCalls = 0;

private:
    bool completable(std::int64_t remaining, int lastKind) const;
};

} // namespace wimpel
