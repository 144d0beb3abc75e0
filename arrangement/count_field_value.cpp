#include "conversion.h"
#include "table.h"

namespace wimpel {

std::int32_t countFieldValue(const CountField &field) { return tryStrToInt(field.fieldText()).value_or(0); }

} // namespace wimpel
