// The random stock: kind numbers in the header, one draw from 1 to 50 per kind in use.
#include "arrangement/random_stock.h"

#include "arrangement/conversion.h"
#include "arrangement/stock_model.h"

namespace wimpel {

void Zufallsbestand(StringGrid &stockTable, const CountField &countField, RandomGenerator &generator)
{
    for (int col = 0; col < KindCount; ++col) {
        stockTable.setCell(col, 0, IntToStr(col + 1));
        if (col < countFieldValue(countField))
            stockTable.setCell(col, 1, IntToStr(generator.draw(50) + 1));
        else
            stockTable.setCell(col, 1, {});
    }
}

} // namespace wimpel
