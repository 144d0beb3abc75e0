// The solve command's three steps and the check that a chain fits the positions of a result.
#include "arrangement/solve_command.h"

#include "arrangement/conversion.h"

#include <algorithm>

namespace wimpel {

namespace {

// Reads the counts from the left into model as far as they are integers; the column of the
// first that is not, or nothing when all are.
std::optional<int> readCounts(StockModel &model, const StringGrid &stockTable)
{
    for (int col = 0; col < KindCount; ++col) {
        const std::string text = stockTable.cell(col, 1);
        const std::optional<std::int32_t> count = text.empty() ? 0 : tryStrToInt(text);
        if (!count)
            return col;
        model.Bestand[col + 1] = *count;
    }
    return std::nullopt;
}

} // namespace

void LiesBestand(StockModel &model, const StringGrid &stockTable, const CountField &countField)
{
    if (const std::optional<int> failed = readCounts(model, stockTable))
        StrToInt(stockTable.cell(*failed, 1)); // raises the conversion error for that text
    model.Anzahl = countFieldValue(countField);
}

std::optional<StockInUse> readStockInUse(const StringGrid &stockTable, const CountField &countField)
{
    StockModel model;
    if (readCounts(model, stockTable))
        return std::nullopt;
    model.Anzahl = countFieldValue(countField);
    return stockInUse(model);
}

std::int32_t chainLength(const StockModel &model)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(model.pennantsToPlace(), 0, PositionCount));
}

void ZeigeLoesung(const StockModel &model, KindSequence Folge, StringGrid &solutionTable)
{
    const std::int32_t length = chainLength(model);
    for (int position = 1; position <= length; ++position) {
        solutionTable.setCell(position - 1, 0, IntToStr(position));
        solutionTable.setCell(position - 1, 1, IntToStr(Folge[position]));
    }
    solutionTable.setColCount(length);
}

std::string tooManyPennantsMessage()
{
    return "Zu viele Wimpel: eine Kette hat höchstens " + IntToStr(PositionCount) + " Plätze";
}

bool chainFitsPositions(const StockModel &model)
{
    if (model.pennantsToPlace() <= PositionCount)
        return true;
    if (model.chainExists())
        throw ETooManyPennants(tooManyPennantsMessage());
    return false;
}

} // namespace wimpel
