// Conversions between text and 32-bit integers: the integer forms the program accepts, its
// conversion error, and the count field's value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wimpel {

class CountField;

// Leading spaces, then a signed decimal, a hexadecimal number after "$", "x", "X", "0x" or
// "0X" (up to eight significant digits, two's complement), or plain decimal digits, with
// nothing after it. Returns nothing for every other text.
std::optional<std::int32_t> tryStrToInt(std::string_view text);

// As tryStrToInt, but a text that is no integer raises EConvertError quoting the text.
std::int32_t StrToInt(std::string_view text);

// The decimal digits of the value, a minus sign in front of a negative one.
std::string IntToStr(std::int32_t value);

// The field's text as an integer; a text that is no integer counts as 0 (the field's
// lower bound) and raises nothing.
std::int32_t countFieldValue(const CountField &field);

} // namespace wimpel
