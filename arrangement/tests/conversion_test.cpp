// The text-to-integer conversion and its message, the decimal text and the count field's value.
#include "arrangement/conversion.h"
#include "arrangement/exceptions.h"
#include "testing/memory_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace wimpel {
namespace {

// A text that StrToInt must take and the number it must give, signed 32-bit as the conversion
// returns it.
struct AcceptedCase {
    std::string text;
    std::int32_t value;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AcceptedCase. PrintToString quotes the text, which keeps leading blanks visible in a failure.
void PrintTo(const AcceptedCase &c, std::ostream *out)
{
    *out << testing::PrintToString(c.text);
}

class AcceptedTextTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedTextTest, ConvertsToItsValue)
{
    const auto &[text, value] = GetParam();
    EXPECT_EQ(StrToInt(text), value) << "text: [" << text << "]";
}

// The bit pattern $80000000 read as a signed 32-bit number, just as $FFFFFFFF reads as -1; the
// decimal text 2147483648 is rejected instead.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, AcceptedTextTest, testing::Values(
    AcceptedCase{"7", 7}, AcceptedCase{"007", 7}, AcceptedCase{"+7", 7},
    AcceptedCase{" 7", 7}, AcceptedCase{"   7", 7},
    AcceptedCase{"0", 0}, AcceptedCase{"-0", 0}, AcceptedCase{"+0", 0}, AcceptedCase{"00", 0},
    AcceptedCase{"-5", -5},
    AcceptedCase{"$A", 10}, AcceptedCase{"$a", 10}, AcceptedCase{"xA", 10},
    AcceptedCase{"XA", 10}, AcceptedCase{"0xA", 10}, AcceptedCase{"0X0a", 10},
    AcceptedCase{" $A", 10}, AcceptedCase{"$ff", 255}, AcceptedCase{"0xff", 255}, AcceptedCase{"x0f", 15},
    AcceptedCase{"$FFFFFFFF", -1}, AcceptedCase{"$80000000", lowest}, AcceptedCase{"$000000000FFFFFFFF", -1},
    AcceptedCase{"2147483647", 2147483647}, AcceptedCase{"-2147483648", lowest},
    AcceptedCase{"00000000002147483647", 2147483647}));
// clang-format on

class RejectedTextTest : public testing::TestWithParam<std::string> {};

// The message must carry the text unchanged: percent signs are not taken as format directives, and
// a text of two characters ending in a zero byte keeps both.
TEST_P(RejectedTextTest, RaisesTheConversionErrorQuotingTheText)
{
    const std::string &text = GetParam();
    try {
        StrToInt(text);
        // Reached only when StrToInt returns. Another exception type is not caught here and fails
        // the test through GoogleTest.
        ADD_FAILURE() << "accepted: [" << text << "]";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid integer value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, RejectedTextTest, testing::Values(
    "7 ", " ", "   ", "", "\t7",
    "- 5", "+", "-", "--5", "+-5",
    "1.5", "1,5", "12a", "abc", "x", "X",
    "$", "0x", "$G", "$ 1", "$1 ", "$$1", "-$1", "-0x1", "-xA", "+$1",
    "$100000000", "2147483648", "-2147483649", "99999999999",
    "%s%n%d", "%", std::string("1\0", 2)));
// clang-format on

TEST(IntToStr, GivesPlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(50), "50");
    EXPECT_EQ(IntToStr(-17), "-17");
    // The lowest value has no positive counterpart in 32 bits, so digits formed after a plain
    // negation would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// Unlike StrToInt, the count field's value turns a failing text into 0 instead of raising. A
// number that converts passes through without clamping, so 25 stays 25 and -3 stays -3.
TEST(CountFieldValue, FailingTextCountsZero)
{
    const std::pair<std::string, std::int32_t> cases[] = {{"10", 10}, {"", 0},    {"-", 0},   {"1,5", 0},
                                                          {"-3", -3}, {"25", 25}, {"abc", 0}, {" 4", 4}};
    for (const auto &[text, value] : cases)
        EXPECT_EQ(countFieldValue(MemoryCountField(text)), value) << "text: [" << text << "]";
}

} // namespace
} // namespace wimpel
