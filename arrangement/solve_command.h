// The solve command: read the stock from its table and the count field, search, and write
// the chain into the solution table.
#pragma once

#include "arrangement/chain_outcome.h"
#include "arrangement/exceptions.h"
#include "arrangement/stock_model.h"
#include "arrangement/table.h"

#include <optional>
#include <string>

namespace wimpel {

// Row 1 of columns 0 to 9 into Bestand (an empty cell counts 0), then the count field into
// Anzahl. The leftmost cell that is no integer raises EConvertError; the counts to its left
// are then already set, the others and Anzahl are not.
void LiesBestand(StockModel &model, const StringGrid &stockTable, const CountField &countField);

// What LiesBestand reads of today's texts, as far as a search uses it; nothing when a count
// is no integer. Raises nothing, so it can follow every edit.
std::optional<StockInUse> readStockInUse(const StringGrid &stockTable, const CountField &countField);

// The length of the chain of the stock read, once the search has found it: the sum of the
// counts in use, which the search leaves as it found them, within the positions of a result.
std::int32_t chainLength(const StockModel &model);

// Positions into row 0 and kinds into row 1, one column per position, then the column count
// cut to the chain's length. Works on its own copy of the chain.
void ZeigeLoesung(const StockModel &model, KindSequence Folge, StringGrid &solutionTable);

// Whether the search can hold the chain of the stock just read: false when the stock is
// too long for the positions of a result and has no chain anyway. A chain that exists but
// would not fit raises ETooManyPennants.
bool chainFitsPositions(const StockModel &model);
// The message of ETooManyPennants wherever a stock is refused for its length.
std::string tooManyPennantsMessage();

// The whole command behind "Lösung", written once for every form that offers its steps:
// LiesBestand(), chainFitsPositions(), Suche(Folge, Tiefe, Ergebnis) and ZeigeLoesung(Folge),
// the steps working on `model`. A conversion error leaves LiesBestand and ends the command;
// no chain changes nothing; a chain longer than the positions of a result raises
// ETooManyPennants without a search. Each way out is recorded in `outcome` first, the errors
// before they go on to the caller.
template <typename Form> void solveCommand(Form &form, const StockModel &model, ChainOutcome &outcome)
{
    try {
        form.LiesBestand();
    } catch (const EConvertError &error) {
        outcome.recordConversionError(error.message());
        throw;
    }
    bool fits = false;
    try {
        fits = form.chainFitsPositions();
    } catch (const ETooManyPennants &) {
        outcome.recordTooManyPennants(model);
        throw;
    }
    TErgebnis Ergebnis;
    Ergebnis.Gefunden = false;
    if (fits)
        form.Suche(Ergebnis.Folge, 1, Ergebnis);
    if (!Ergebnis.Gefunden) {
        outcome.recordNoChain(model);
        return;
    }
    form.ZeigeLoesung(Ergebnis.Folge);
    outcome.recordChain(model, Ergebnis.Folge, chainLength(model));
}

} // namespace wimpel
