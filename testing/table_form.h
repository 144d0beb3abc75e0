// A form made of plain tables: the steps of "Lösung" over any stock table, count field and
// solution table, so tests, fuzzers and benchmarks run the window's own command sequence.
#pragma once

#include "arrangement/solve_command.h"

namespace wimpel {

struct TableForm {
    StockModel &model;
    const StringGrid &stockTable;
    const CountField &countField;
    StringGrid &solutionTable;

    void LiesBestand() { wimpel::LiesBestand(model, stockTable, countField); }
    bool chainFitsPositions() const { return wimpel::chainFitsPositions(model); }
    void Suche(KindSequence &Folge, std::int32_t Tiefe, TErgebnis &Ergebnis) { model.Suche(Folge, Tiefe, Ergebnis); }
    void ZeigeLoesung(KindSequence Folge) { wimpel::ZeigeLoesung(model, Folge, solutionTable); }
};

// One press of "Lösung" on these tables, recorded in outcome.
inline void pressSolve(StockModel &model, const StringGrid &stockTable, const CountField &countField,
                       StringGrid &solutionTable, ChainOutcome &outcome)
{
    TableForm form{model, stockTable, countField, solutionTable};
    solveCommand(form, model, outcome);
}

inline void pressSolve(StockModel &model, const StringGrid &stockTable, const CountField &countField,
                       StringGrid &solutionTable)
{
    ChainOutcome outcome;
    pressSolve(model, stockTable, countField, solutionTable, outcome);
}

} // namespace wimpel
