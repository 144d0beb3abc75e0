// The status line's texts, with German singular and plural.
#include "arrangement/status_texts.h"

#include <algorithm>
#include <array>

namespace wimpel {

namespace {

// The last separator goes before the final item only, commas before the others; two items
// therefore get no comma, and an empty list gives an empty text.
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
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

// Kinds count from 1 and the names from 0. Kind 0, which an unset KindAndCount holds, has no name:
// the subtraction would turn it into a huge index for at(), so callers must rule it out.
const std::string &nameOf(const KindNames &names, std::int32_t kind)
{
    return names.at(static_cast<std::size_t>(kind - 1));
}

// "Sorten 1 und 4" while they bear their standard names, else "rot und Sorte 4".
std::string kindsPhrase(const std::vector<KindAndCount> &kinds, const KindNames &names)
{
    // A single kind needs no plural, and its standard name already reads "Sorte 3".
    if (kinds.size() == 1)
        return nameOf(names, kinds.front().kind);
    std::vector<std::string> numbers;
    std::vector<std::string> named;
    for (const KindAndCount &kind : kinds) {
        numbers.push_back(std::to_string(kind.kind));
        named.push_back(nameOf(names, kind.kind));
    }
    // One renamed kind is enough to switch the whole list to names, since "Sorten" followed by
    // bare numbers would hide that name.
    const bool standard = std::all_of(kinds.begin(), kinds.end(), [&names](const KindAndCount &kind) {
        return nameOf(names, kind.kind) == standardKindName(kind.kind);
    });
    return standard ? "Sorten " + join(numbers, " und ") : join(named, " und ");
}

// "Sorte 3 hat eine negative Anzahl (-2)", or with the verb last for a clause after "da".
std::string negativesPhrase(const std::vector<KindAndCount> &negatives, bool verbLast, const KindNames &names)
{
    std::vector<std::string> counts;
    for (const KindAndCount &negative : negatives)
        counts.push_back(std::to_string(negative.count));
    // The verb and object follow the number of kinds, matching the subject from kindsPhrase: a
    // kind named "rot" gives "rot hat eine negative Anzahl (-2)".
    const bool one = negatives.size() == 1;
    const std::string subject = kindsPhrase(negatives, names);
    const std::string object = one ? "eine negative Anzahl" : "negative Anzahlen";
    const std::string verb = one ? "hat" : "haben";
    const std::string values = " (" + join(counts, ", ") + ")";
    return verbLast ? subject + ' ' + object + ' ' + verb + values : subject + ' ' + verb + ' ' + object + values;
}

int kindsInChain(const std::vector<std::int32_t> &chain)
{
    // One slot per kind plus the unused slot 0. The index is unchecked, so the chain may hold no
    // kind above KindCount.
    std::array<bool, KindCount + 1> seen{};
    for (const std::int32_t kind : chain)
        seen[static_cast<std::size_t>(kind)] = true;
    return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

std::string emptyChainText(int kindsInUse)
{
    if (kindsInUse == 0)
        return "Leere Kette: keine Sorte gewählt.";
    if (kindsInUse == 1)
        return "Leere Kette: Sorte 1 hat 0 Wimpel.";
    return "Leere Kette: Sorten 1 " + std::string(kindsInUse == 2 ? "und " : "bis ") + std::to_string(kindsInUse)
        + " haben zusammen 0 Wimpel.";
}

std::string chainText(const std::vector<std::int32_t> &chain, int kindsInUse)
{
    // An empty chain has no kinds to count, so its text is drawn from the number of kinds in use
    // instead.
    if (chain.empty())
        return emptyChainText(kindsInUse);
    const auto length = static_cast<std::int64_t>(chain.size());
    return "Kette aus " + counted(length, "Wimpel", "Wimpeln") + ", " + counted(kindsInChain(chain), "Sorte", "Sorten")
        + '.';
}

// The sum and the negatives are worked out again from `model`, so `reason` must belong to the same
// stock. ChainOutcome::recordNoChain stores the two together.
std::string noChainText(const StockModel &model, const NoChainReason &reason, const KindNames &names)
{
    const std::int64_t pennants = model.pennantsToPlace();
    const std::vector<KindAndCount> negatives = negativeCounts(model);
    // For a sum below 0 the recorded reason keeps its defaults with kind 0, which nameOf cannot
    // look up; this return has to come first.
    if (pennants < 0)
        return "Keine Kette: " + negativesPhrase(negatives, false, names) + "; zusammen sind das "
            + std::to_string(pennants) + " Wimpel.";
    const std::string kind = nameOf(names, reason.crowding.kind);
    // Counts 5, 1 and 1 under standard names give "Keine Kette: Sorte 1 hat 5 Wimpel, die übrigen
    // zusammen nur 2; Sorte 1 dürfte höchstens 3 haben.": with 3 pennants there are 5 positions,
    // and 1 2 1 3 1 fills them.
    std::string text = "Keine Kette: " + kind + " hat " + std::to_string(reason.crowding.count)
        + " Wimpel, die übrigen " + (reason.others == 0 ? "keine" : "zusammen nur " + std::to_string(reason.others))
        + "; " + kind + " dürfte höchstens " + std::to_string(reason.mostAllowed) + " haben";
    if (!negatives.empty())
        text += ", da " + negativesPhrase(negatives, true, names);
    return text + '.';
}

// " Sorte 1 hat -1 Wimpel; die Kette hat darum nur 3 Plätze.": a negative count is never
// placed, but it takes its pennants from the chain's length without a word otherwise.
std::string negativesNote(const std::vector<KindAndCount> &negatives, std::size_t length, const KindNames &names)
{
    if (negatives.empty())
        return {};
    // Only the lowest negative kind is named with its count; further ones are just counted, which
    // keeps the line short. Counts 3, 3, -1 and -2 give " Sorte 3 hat -1 Wimpel und 1 weitere
    // Sorte hat weniger als 0; die Kette hat darum nur 3 Plätze."
    const KindAndCount &first = negatives.front();
    // The leading space separates this note from the sentence that solveStatusText puts before it.
    std::string text = ' ' + nameOf(names, first.kind) + " hat " + std::to_string(first.count) + " Wimpel";
    const std::size_t others = negatives.size() - 1;
    if (others == 1)
        text += " und 1 weitere Sorte hat weniger als 0";
    else if (others > 1)
        text += " und " + std::to_string(others) + " weitere Sorten haben weniger als 0";
    // Length 0 arises when the negatives cancel the positive counts, as with 2 and -2.
    text += length == 0
        ? "; die Kette ist darum leer."
        : "; die Kette hat darum nur " + counted(static_cast<std::int64_t>(length), "Platz", "Plätze") + '.';
    return text;
}

} // namespace

// kindsPhrase compares names with this text to tell whether a kind was renamed, so a change of the
// wording here also changes which names count as standard.
std::string standardKindName(std::int32_t kind)
{
    return "Sorte " + std::to_string(kind);
}

KindNames standardKindNames()
{
    KindNames names;
    for (std::int32_t kind = 1; kind <= KindCount; ++kind)
        names[static_cast<std::size_t>(kind - 1)] = standardKindName(kind);
    return names;
}

// Speaks up only when the number typed differs from the number of kinds used. From 0 to KindCount
// the text is empty; with ten kinds, 12 gives "Anzahl 12 zählt als 10."
std::string countFieldText(std::int32_t anzahl)
{
    if (anzahl > KindCount)
        return "Anzahl " + std::to_string(anzahl) + " zählt als " + std::to_string(KindCount) + '.';
    if (anzahl < 0)
        return "Anzahl " + std::to_string(anzahl) + " zählt als 0: keine Sorte in Gebrauch.";
    return {};
}

std::string solveStatusText(const ChainOutcome &outcome, const KindNames &names)
{
    // Only a reference is taken here. The stock has no meaning before the first press or after a
    // conversion error, and those cases below do not read it.
    const StockModel &model = outcome.pressedStock();
    switch (outcome.lastPress()) {
    case PressResult::ChainFound: {
        // The optional holds a value here because recordChain sets ChainFound and the chain
        // together, and no other record function clears the chain.
        const std::vector<std::int32_t> &chain = outcome.chain()->kinds;
        return chainText(chain, model.kindsInUse()) + negativesNote(negativeCounts(model), chain.size(), names);
    }
    case PressResult::NoChain:
        return noChainText(model, outcome.noChainReason(), names);
    case PressResult::TooManyPennants:
        return "Zu viele Wimpel: " + std::to_string(model.pennantsToPlace()) + ", eine Kette hat höchstens "
            + std::to_string(PositionCount) + " Plätze.";
    // No text comes from here for these two; the message of a conversion error is kept in
    // outcome.conversionError().
    case PressResult::ConversionError:
    case PressResult::None:
        break;
    }
    return {};
}

std::string randomStockText(const StockModel &model)
{
    // The pennants are the plain sum of the counts in use. "Wimpel" is passed twice because the
    // nominative is the same in singular and plural.
    return "Neuer Zufallsbestand: " + counted(model.kindsInUse(), "Sorte", "Sorten") + ", "
        + counted(model.pennantsToPlace(), "Wimpel", "Wimpel") + '.';
}

} // namespace wimpel
