// The random stock command behind "Zufall" and the window's creation.
#pragma once

#include "arrangement/random_generator.h"
#include "arrangement/table.h"

namespace wimpel {

// Numbers the ten kinds in row 0 and gives each kind in use a count from 1 to 50 in row 1,
// one draw per filled column; the other counts become empty.
void Zufallsbestand(StringGrid &stockTable, const CountField &countField, RandomGenerator &generator);

} // namespace wimpel
