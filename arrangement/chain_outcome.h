// What the presses of "Lösung" left behind: the last chain found, with the stock it was found
// for, and what the last press did. The window keeps one such value, and everything that
// shows, copies or saves the chain reads it.
#pragma once

#include "arrangement/stock_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wimpel {

// What a search reads of a stock: the kinds in use and their counts, nothing of the others.
struct StockInUse {
    std::vector<std::int32_t> counts; // kinds 1 to counts.size()
    bool operator==(const StockInUse &) const = default;
};

StockInUse stockInUse(const StockModel &model);

enum class PressResult {
    None,            // no press yet
    ChainFound,      // the search wrote a chain, possibly the empty one
    NoChain,         // the search found none; the last chain stays
    TooManyPennants, // a chain exists but is longer than the positions of a result
    ConversionError, // a count is no integer; nothing was searched
};

struct KindAndCount {
    int kind = 0;
    std::int32_t count = 0;
    bool operator==(const KindAndCount &) const = default;
};

// Why a stock has no chain. With a sum of counts above 0 exactly one kind is to blame: it has
// more pennants than can stand apart, half the positions rounded up.
struct NoChainReason {
    KindAndCount crowding;        // that kind and its count; kind 0 for a sum below 0
    std::int64_t others = 0;      // the positive counts of the other kinds in use, together
    std::int64_t mostAllowed = 0; // the largest count of that kind, all others as they are, that has a chain
};

// The kinds in use whose count is below 0, ascending.
std::vector<KindAndCount> negativeCounts(const StockModel &model);

struct FoundChain {
    std::vector<std::int32_t> kinds; // in chain order; empty for the empty chain
    StockInUse stock;                // what the search read
};

class ChainOutcome {
public:
    // What the solve command records, each after the step that decided it; `model` holds the
    // stock as the press read it.
    void recordChain(const StockModel &model, const KindSequence &Folge, std::int32_t length);
    void recordNoChain(const StockModel &model);
    void recordTooManyPennants(const StockModel &model);
    void recordConversionError(std::string message);

    PressResult lastPress() const { return press; }
    // The stock that the last press read; meaningless after a conversion error or before a press.
    const StockModel &pressedStock() const { return pressed; }
    const NoChainReason &noChainReason() const { return reason; }
    const std::string &conversionError() const { return error; }

    // The last chain found, possibly empty; nothing before the first.
    const std::optional<FoundChain> &chain() const { return found; }
    // Whether the chain found is the answer to this stock: read, and with the same kinds in
    // use holding the same counts.
    bool chainBelongsTo(const std::optional<StockInUse> &stock) const;

private:
    PressResult press = PressResult::None;
    StockModel pressed;
    NoChainReason reason;
    std::string error;
    std::optional<FoundChain> found;
};

} // namespace wimpel
