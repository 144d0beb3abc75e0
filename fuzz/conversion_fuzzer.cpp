// Fuzzes the text-to-integer conversion: any byte string gives a value or the conversion
// error quoting it, as a reference written from the conversion rules alone decides.
#include "arrangement/conversion.h"
#include "arrangement/exceptions.h"
#include "fuzz/check.h"
#include "testing/memory_table.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Letters are digits only when `hexadecimal` is set, so one in a decimal text gives -1 and the
// caller finds no value.
int digitValue(char c, bool hexadecimal)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hexadecimal && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hexadecimal && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Leading spaces; then a sign and decimal digits, a hexadecimal prefix and hexadecimal
// digits, or decimal digits alone; nothing after. Leading zeros do not count.
std::optional<std::int32_t> referenceValue(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at == text.size())
        return std::nullopt;

    bool negative = false;
    bool hexadecimal = false;
    // A sign rules out a prefix: in "-$10" the '$' reaches the digit loop, where it is no decimal
    // digit, so there is no value.
    if (text[at] == '-' || text[at] == '+') {
        negative = text[at] == '-';
        ++at;
    } else if (text[at] == '$' || text[at] == 'x' || text[at] == 'X') {
        hexadecimal = true;
        ++at;
    } else if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
        hexadecimal = true;
        at += 2;
    }
    // A sign or a prefix alone, such as "-" or "0x", has no digits and so no value.
    if (at == text.size())
        return std::nullopt;

    const int base = hexadecimal ? 16 : 10;
    const int mostDigits = hexadecimal ? 8 : 10; // beyond these no value fits in 32 bits
    // 64 bits hold the largest ten-digit number, 9999999999, so the range can wait until after the
    // loop without an overflow.
    std::int64_t magnitude = 0;
    int significantDigits = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], hexadecimal);
        if (digit < 0)
            return std::nullopt;
        // The magnitude stays 0 until the first other digit, so "00000000001" has one significant
        // digit and gives 1, while "000" gives 0.
        if (magnitude == 0 && digit == 0)
            continue;
        if (++significantDigits > mostDigits)
            return std::nullopt;
        magnitude = magnitude * base + digit;
    }
    // Eight hexadecimal digits fill all 32 bits and the top bit becomes the sign: "$FFFFFFFF"
    // gives -1.
    if (hexadecimal)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    // The sign is applied before the range test, since "-2147483648" fits and "2147483648" does
    // not.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = referenceValue(text);

    // Stays empty when StrToInt throws, so one comparison with the reference covers values and
    // errors alike.
    std::optional<std::int32_t> value;
    try {
        value = wimpel::StrToInt(text);
    } catch (const wimpel::EConvertError &error) {
        check(error.message() == "'" + text + "' is not a valid integer value", "the error quotes the text verbatim");
    }
    check(value == expected, "StrToInt agrees with the reference");
    check(wimpel::tryStrToInt(text) == expected, "tryStrToInt agrees with the reference");
    check(wimpel::countFieldValue(wimpel::MemoryCountField(text)) == expected.value_or(0),
          "the count field's value is the text's value, 0 for no integer");
    if (value)
        check(wimpel::StrToInt(wimpel::IntToStr(*value)) == *value, "a value prints back to itself");
    return 0;
}
