// The status line's German texts: what a press of "Lösung" did, what a newly drawn random
// stock holds, and what the line adds to them: what the count field counts as, and that the
// chain shown may not be the answer to the stock.
#pragma once

#include "arrangement/chain_outcome.h"

#include <array>
#include <string>

namespace wimpel {

// What the texts call kind k, at k - 1, in UTF-8: "Sorte k" unless the user named it.
using KindNames = std::array<std::string, KindCount>;
KindNames standardKindNames();
// "Sorte k", what kind k is called until the user names it.
std::string standardKindName(std::int32_t kind);

// The line after the last press: the chain's length and kinds, the empty chain, or why
// there is no chain; then, when a count in use is below 0, how that shortened the chain.
// Empty after a conversion error, which the error box reports, and before the first press.
// A kind named on its own is called by its name; the ranges of kinds in use keep numbers.
std::string solveStatusText(const ChainOutcome &outcome, const KindNames &names = standardKindNames());

// The line after a random stock was drawn: its kinds in use and their pennants, for the
// stock read from the tables as LiesBestand reads it.
std::string randomStockText(const StockModel &model);

// What the line adds while the count field's value lies outside 0 to 10: what it counts as
// ("Anzahl 2250 zählt als 10."). Empty within.
std::string countFieldText(std::int32_t anzahl);

// What the line adds while the chain shown belongs to another stock than the one read.
inline constexpr const char *staleChainText = "Die Kette gehört zum vorigen Bestand.";

} // namespace wimpel
