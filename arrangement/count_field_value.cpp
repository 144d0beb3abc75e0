// The count field's value: never an error, 0 for a text that is no integer.
#include "arrangement/conversion.h"
#include "arrangement/table.h"

namespace wimpel {

std::int32_t countFieldValue(const CountField &field) { return tryStrToInt(field.fieldText()).value_or(0); }

} // namespace wimpel
