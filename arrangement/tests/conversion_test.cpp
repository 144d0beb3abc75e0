// The text-to-integer conversion and its message, the decimal text and the count field's value.
#include "arrangement/conversion.h"
#include "arrangement/exceptions.h"
#include "testing/memory_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace wimpel {
namespace {

struct ConversionCase {
    std::string text;
    std::optional<std::int32_t> value; // nothing: the text fails
};

void PrintTo(const ConversionCase &c, std::ostream *out) { *out << testing::PrintToString(c.text); }

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, ConvertsOrRejects)
{
    const auto &[text, value] = GetParam();
    if (value) {
        EXPECT_EQ(StrToInt(text), *value) << "text: [" << text << "]";
    } else {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted: [" << text << "]";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.message(), "'" + text + "' is not a valid integer value");
        }
    }
}

const std::optional<std::int32_t> fails;

INSTANTIATE_TEST_SUITE_P(Texts, ConversionTest, testing::Values(
    ConversionCase{"7", 7}, ConversionCase{"007", 7}, ConversionCase{"+7", 7},
    ConversionCase{" 7", 7}, ConversionCase{"   7", 7},
    ConversionCase{"7 ", fails}, ConversionCase{" ", fails}, ConversionCase{"   ", fails},
    ConversionCase{"", fails}, ConversionCase{"\t7", fails},
    ConversionCase{"0", 0}, ConversionCase{"-0", 0}, ConversionCase{"+0", 0}, ConversionCase{"00", 0},
    ConversionCase{"-5", -5},
    ConversionCase{"- 5", fails}, ConversionCase{"+", fails}, ConversionCase{"-", fails},
    ConversionCase{"--5", fails}, ConversionCase{"+-5", fails},
    ConversionCase{"1.5", fails}, ConversionCase{"1,5", fails}, ConversionCase{"12a", fails},
    ConversionCase{"abc", fails}, ConversionCase{"x", fails}, ConversionCase{"X", fails},
    ConversionCase{"$A", 10}, ConversionCase{"$a", 10}, ConversionCase{"xA", 10},
    ConversionCase{"XA", 10}, ConversionCase{"0xA", 10}, ConversionCase{"0X0a", 10},
    ConversionCase{" $A", 10}, ConversionCase{"$ff", 255}, ConversionCase{"0xff", 255},
    ConversionCase{"x0f", 15},
    ConversionCase{"$", fails}, ConversionCase{"0x", fails}, ConversionCase{"$G", fails},
    ConversionCase{"$ 1", fails}, ConversionCase{"$1 ", fails}, ConversionCase{"$$1", fails},
    ConversionCase{"-$1", fails}, ConversionCase{"-0x1", fails}, ConversionCase{"-xA", fails},
    ConversionCase{"+$1", fails},
    ConversionCase{"$FFFFFFFF", -1}, ConversionCase{"$80000000", std::numeric_limits<std::int32_t>::min()},
    ConversionCase{"$000000000FFFFFFFF", -1}, ConversionCase{"$100000000", fails},
    ConversionCase{"2147483647", 2147483647}, ConversionCase{"2147483648", fails},
    ConversionCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
    ConversionCase{"-2147483649", fails}, ConversionCase{"99999999999", fails},
    ConversionCase{"00000000002147483647", 2147483647},
    ConversionCase{"%s%n%d", fails}, ConversionCase{"%", fails},
    ConversionCase{std::string("1\0", 2), fails}));

TEST(IntToStr, GivesPlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(50), "50");
    EXPECT_EQ(IntToStr(-17), "-17");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(CountFieldValue, FailingTextCountsZero)
{
    const std::pair<std::string, std::int32_t> cases[] = {
        {"10", 10}, {"", 0}, {"-", 0}, {"1,5", 0}, {"-3", -3}, {"25", 25}, {"abc", 0}, {" 4", 4}};
    for (const auto &[text, value] : cases)
        EXPECT_EQ(countFieldValue(MemoryCountField(text)), value) << "text: [" << text << "]";
}

} // namespace
} // namespace wimpel
