// The solve command's three steps and the check that a chain fits the 500 positions.
#include "arrangement/solve_command.h"

#include "arrangement/conversion.h"
#include "arrangement/exceptions.h"

#include <algorithm>

namespace wimpel {

void LiesBestand(StockModel &model, const StringGrid &stockTable, const CountField &countField)
{
    for (int col = 0; col < KindCount; ++col) {
        const std::string text = stockTable.cell(col, 1);
        model.Bestand[col + 1] = text.empty() ? 0 : StrToInt(text);
    }
    model.Anzahl = countFieldValue(countField);
}

void ZeigeLoesung(const StockModel &model, KindSequence Folge, StringGrid &solutionTable)
{
    // The search leaves the counts as it found them, so their sum is the chain's length.
    const auto length = static_cast<std::int32_t>(std::clamp<std::int64_t>(model.pennantsToPlace(), 0, PositionCount));
    for (int position = 1; position <= length; ++position) {
        solutionTable.setCell(position - 1, 0, IntToStr(position));
        solutionTable.setCell(position - 1, 1, IntToStr(Folge[position]));
    }
    solutionTable.setColCount(length);
}

bool chainFitsPositions(const StockModel &model)
{
    if (model.pennantsToPlace() <= PositionCount)
        return true;
    if (model.chainExists())
        throw ETooManyPennants(TooManyPennantsMessage);
    return false;
}

} // namespace wimpel
