// The solve command: read the stock from its table and the count field, search, and write
// the chain into the solution table.
#pragma once

#include "arrangement/stock_model.h"
#include "arrangement/table.h"

namespace wimpel {

// Row 1 of columns 0 to 9 into Bestand (an empty cell counts 0), then the count field into
// Anzahl. The leftmost cell that is no integer raises EConvertError; the counts to its left
// are then already set, the others and Anzahl are not.
void LiesBestand(StockModel &model, const StringGrid &stockTable, const CountField &countField);

// Positions into row 0 and kinds into row 1, one column per position, then the column count
// cut to the chain's length. Works on its own copy of the chain.
void ZeigeLoesung(const StockModel &model, KindSequence Folge, StringGrid &solutionTable);

// Whether the search can hold the chain of the stock just read: false when the stock is
// too long for the 500 positions of a result and has no chain anyway. A chain that exists
// but would not fit raises ETooManyPennants.
bool chainFitsPositions(const StockModel &model);

// The whole command behind "Lösung", written once for every form that offers its steps:
// LiesBestand(), chainFitsPositions(), Suche(Folge, Tiefe, Ergebnis) and ZeigeLoesung(Folge).
// A conversion error leaves LiesBestand and ends the command; no chain changes nothing; a
// chain longer than the 500 positions of a result raises ETooManyPennants without a search.
template <typename Form> void solveCommand(Form &form)
{
    form.LiesBestand();
    if (!form.chainFitsPositions())
        return;
    TErgebnis Ergebnis;
    Ergebnis.Gefunden = false;
    form.Suche(Ergebnis.Folge, 1, Ergebnis);
    if (Ergebnis.Gefunden)
        form.ZeigeLoesung(Ergebnis.Folge);
}

} // namespace wimpel
