// The verdict on a stock and the status line's texts, with German singular and plural.
#include "arrangement/solve_verdict.h"

#include <algorithm>
#include <array>

namespace wimpel {

namespace {

// Puts lastSeparator before the last item only and commas before the others: 1, 3, 4 with " und "
// gives "1, 3 und 4". One item stands alone, and no items give an empty text.
std::string join(const std::vector<std::string> &items, const std::string &lastSeparator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? lastSeparator : ", ";
        text += items[i];
    }
    return text;
}

// "1 Sorte", "2 Sorten".
std::string counted(std::int64_t number, const char *one, const char *many)
{
    // Only exactly 1 takes the singular; 0 and negative numbers take the plural form.
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

// "Sorte 3 hat eine negative Anzahl (-2)", or with the verb last for a clause after "da".
std::string negativesPhrase(const std::vector<KindAndCount> &negatives, bool verbLast)
{
    // Both lists are filled in one pass, so the counts in brackets stand in the order of the
    // kinds: kinds 2 and 5 with -1 and -3 give "Sorten 2 und 5 haben negative Anzahlen (-1, -3)".
    std::vector<std::string> kinds;
    std::vector<std::string> counts;
    for (const KindAndCount &negative : negatives) {
        kinds.push_back(std::to_string(negative.kind));
        counts.push_back(std::to_string(negative.count));
    }
    const bool one = negatives.size() == 1;
    const std::string subject = (one ? "Sorte " : "Sorten ") + join(kinds, " und ");
    const std::string object = one ? "eine negative Anzahl" : "negative Anzahlen";
    const std::string verb = one ? "hat" : "haben";
    const std::string values = " (" + join(counts, ", ") + ")";
    return verbLast ? subject + ' ' + object + ' ' + verb + values : subject + ' ' + verb + ' ' + object + values;
}

// Without a chain for S > 0, exactly one kind holds more than the S/2 rounded up positions
// that it can take, and the others have fewer than the rest to fill. Each pennant more of
// that kind also lengthens the chain by one, so it may have one more than the others' and
// the negatives' pennants together.
void blameCrowding(const StockModel &model, std::int64_t negativeTotal, SolveVerdict &verdict)
{
    // Counts 5, 1 and -1 make 5 positions, of which one kind can take 3. Kind 1 is blamed with
    // others = 1 and mostAllowed = 1 + 1 + 1 = 3; with 3 pennants the sum is 3 and the chain 1 2 1
    // exists.
    std::int64_t positiveTotal = 0;
    for (int kind = 1; kind <= verdict.kindsInUse; ++kind) {
        const std::int32_t count = model.Bestand[kind];
        positiveTotal += std::max(count, 0);
        // The crowding count starts at 0, so only a positive count can replace it.
        if (count > verdict.crowding.count)
            verdict.crowding = {kind, count};
    }
    verdict.others = positiveTotal - verdict.crowding.count;
    verdict.mostAllowed = verdict.others + negativeTotal + 1;
}

int kindsInChain(const KindSequence &Folge, std::int64_t length)
{
    // Indexed by the kind itself, which starts at 1, hence the extra slot. The index is unchecked,
    // so the first `length` positions of Folge must hold kinds from 0 to KindCount.
    std::array<bool, KindCount + 1> seen{};
    for (int position = 1; position <= length; ++position)
        seen[static_cast<std::size_t>(Folge[position])] = true;
    return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

std::string emptyChainText(int kindsInUse)
{
    if (kindsInUse == 0)
        return "Leere Kette: keine Sorte gewählt.";
    if (kindsInUse == 1)
        return "Leere Kette: Sorte 1 hat 0 Wimpel.";
    // Two kinds are listed with "und", three or more as a range with "bis". The counts need not be
    // 0 themselves: 2 and -2 also add up to 0.
    return "Leere Kette: Sorten 1 " + std::string(kindsInUse == 2 ? "und " : "bis ") + std::to_string(kindsInUse)
        + " haben zusammen 0 Wimpel.";
}

std::string noChainText(const SolveVerdict &verdict)
{
    // A sum below 0 needs at least one negative count, so the phrase has a kind to name.
    // judgeStock leaves `crowding` unset here, so this case must return before the text below uses
    // it.
    if (verdict.pennants < 0)
        return "Keine Kette: " + negativesPhrase(verdict.negatives, false) + "; zusammen sind das "
            + std::to_string(verdict.pennants) + " Wimpel.";
    const std::string kind = "Sorte " + std::to_string(verdict.crowding.kind);
    std::string text = "Keine Kette: " + kind + " hat " + std::to_string(verdict.crowding.count)
        + " Wimpel, die übrigen " + (verdict.others == 0 ? "keine" : "zusammen nur " + std::to_string(verdict.others))
        + "; " + kind + " dürfte höchstens " + std::to_string(verdict.mostAllowed) + " haben";
    // Negative counts lower the limit just named, so they are given as its reason, with the verb
    // last as "da" demands: "..., da Sorte 3 eine negative Anzahl hat (-1)".
    if (!verdict.negatives.empty())
        text += ", da " + negativesPhrase(verdict.negatives, true);
    return text + '.';
}

} // namespace

SolveVerdict judgeStock(const StockModel &model)
{
    SolveVerdict verdict;
    verdict.kindsInUse = model.kindsInUse();
    verdict.pennants = model.pennantsToPlace();
    std::int64_t negativeTotal = 0;
    for (int kind = 1; kind <= verdict.kindsInUse; ++kind) {
        if (model.Bestand[kind] < 0) {
            verdict.negatives.push_back({kind, model.Bestand[kind]});
            // Subtracting a negative count adds its size, so negativeTotal is 0 or above, as
            // blameCrowding expects.
            negativeTotal -= model.Bestand[kind];
        }
    }
    // Tested before chainExists() so that a sum of 0 gets its own outcome and never counts as an
    // ordinary chain.
    if (verdict.pennants == 0) {
        verdict.outcome = SolveOutcome::EmptyChain;
    } else if (model.chainExists()) {
        // The length matters only once a chain exists. 600 pennants of a single kind are therefore
        // NoChain, not TooManyPennants.
        verdict.outcome = verdict.pennants > PositionCount ? SolveOutcome::TooManyPennants : SolveOutcome::ChainFound;
    } else {
        verdict.outcome = SolveOutcome::NoChain;
        // With a sum below 0 no single kind is to blame, and `crowding`, `others` and
        // `mostAllowed` keep their zeros.
        if (verdict.pennants > 0)
            blameCrowding(model, negativeTotal, verdict);
    }
    return verdict;
}

std::string solveStatusText(const SolveVerdict &verdict, const KindSequence &Folge)
{
    switch (verdict.outcome) {
    case SolveOutcome::ChainFound:
        // "aus" takes the dative, so the plural is "Wimpeln" here but "Wimpel" in randomStockText.
        // The kinds are counted in the chain, not in the stock, because a kind in use may have no
        // place in it.
        return "Kette aus " + counted(verdict.pennants, "Wimpel", "Wimpeln") + ", "
            + counted(kindsInChain(Folge, verdict.pennants), "Sorte", "Sorten") + '.';
    case SolveOutcome::EmptyChain:
        return emptyChainText(verdict.kindsInUse);
    case SolveOutcome::NoChain:
        return noChainText(verdict);
    case SolveOutcome::TooManyPennants:
        return "Zu viele Wimpel: " + std::to_string(verdict.pennants) + ", eine Kette hat höchstens "
            + std::to_string(PositionCount) + " Plätze.";
    }
    return {};
}

std::string randomStockText(const StockModel &model)
{
    return "Neuer Zufallsbestand: " + counted(model.kindsInUse(), "Sorte", "Sorten") + ", "
        + counted(model.pennantsToPlace(), "Wimpel", "Wimpel") + '.';
}

} // namespace wimpel
