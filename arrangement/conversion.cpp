// Text to integer, form by form as the program accepts them, the decimal text of an integer
// and the count field's value.
#include "arrangement/conversion.h"

#include "arrangement/exceptions.h"
#include "arrangement/table.h"

#include <limits>

namespace wimpel {
namespace {

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (isDecimalDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view withoutLeadingZeros(std::string_view digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// One or more decimal digits and nothing else; negated afterwards when `negative`.
std::optional<std::int32_t> parseDecimal(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (!isDecimalDigit(c))
            return std::nullopt;
    const std::string_view significant = withoutLeadingZeros(digits);
    // Eleven digits exceed 32 bits, and the check keeps the sum below inside 64 bits.
    if (significant.size() > 10)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : significant)
        magnitude = magnitude * 10 + (c - '0');
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// One or more hexadecimal digits giving the 32 bits of the result.
std::optional<std::int32_t> parseHexadecimal(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (hexDigitValue(c) < 0)
            return std::nullopt;
    const std::string_view significant = withoutLeadingZeros(digits);
    if (significant.size() > 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (char c : significant)
        bits = bits << 4 | static_cast<std::uint32_t>(hexDigitValue(c));
    return static_cast<std::int32_t>(bits);
}

std::size_t hexPrefixLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

} // namespace

std::optional<std::int32_t> tryStrToInt(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(start);
    if (rest.front() == '-' || rest.front() == '+')
        return parseDecimal(rest.substr(1), rest.front() == '-');
    if (const std::size_t prefix = hexPrefixLength(rest))
        return parseHexadecimal(rest.substr(prefix));
    return parseDecimal(rest, false);
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = tryStrToInt(text))
        return *value;
    // Plain concatenation: the text is quoted verbatim, never read as a format.
    std::string message = "'";
    message.append(text);
    message += "' is not a valid integer value";
    throw EConvertError(std::move(message));
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t countFieldValue(const CountField &field)
{
    return tryStrToInt(field.fieldText()).value_or(0);
}

} // namespace wimpel
