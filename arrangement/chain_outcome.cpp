// The outcome of the presses of "Lösung", and the reason a stock has no chain.
#include "arrangement/chain_outcome.h"

#include <algorithm>

namespace wimpel {

namespace {

// Without a chain for a sum S > 0, exactly one kind holds more than the S/2 rounded up
// positions that it can take, and the others have fewer than the rest to fill. Each pennant
// more of that kind also lengthens the chain by one, so it may have one more than the
// others' and the negatives' pennants together.
NoChainReason blameCrowding(const StockModel &model)
{
    NoChainReason reason;
    if (model.pennantsToPlace() <= 0)
        return reason;
    std::int64_t positiveTotal = 0;
    std::int64_t negativeTotal = 0;
    for (int kind = 1; kind <= model.kindsInUse(); ++kind) {
        const std::int32_t count = model.Bestand[kind];
        positiveTotal += std::max(count, 0);
        negativeTotal -= std::min(count, 0);
        if (count > reason.crowding.count)
            reason.crowding = {kind, count};
    }
    reason.others = positiveTotal - reason.crowding.count;
    reason.mostAllowed = reason.others + negativeTotal + 1;
    return reason;
}

} // namespace

StockInUse stockInUse(const StockModel &model)
{
    StockInUse stock;
    for (int kind = 1; kind <= model.kindsInUse(); ++kind)
        stock.counts.push_back(model.Bestand[kind]);
    return stock;
}

std::vector<KindAndCount> negativeCounts(const StockModel &model)
{
    std::vector<KindAndCount> negatives;
    for (int kind = 1; kind <= model.kindsInUse(); ++kind)
        if (model.Bestand[kind] < 0)
            negatives.push_back({kind, model.Bestand[kind]});
    return negatives;
}

void ChainOutcome::recordChain(const StockModel &model, const KindSequence &Folge, std::int32_t length)
{
    press = PressResult::ChainFound;
    pressed = model;
    FoundChain chain{{}, stockInUse(model)};
    chain.kinds.assign(Folge.values.begin(), Folge.values.begin() + length);
    found = std::move(chain);
}

void ChainOutcome::recordNoChain(const StockModel &model)
{
    press = PressResult::NoChain;
    pressed = model;
    reason = blameCrowding(model);
}

void ChainOutcome::recordTooManyPennants(const StockModel &model)
{
    press = PressResult::TooManyPennants;
    pressed = model;
}

void ChainOutcome::recordConversionError(std::string message)
{
    press = PressResult::ConversionError;
    error = std::move(message);
}

bool ChainOutcome::chainBelongsTo(const std::optional<StockInUse> &stock) const
{
    return found && stock && found->stock == *stock;
}

} // namespace wimpel
