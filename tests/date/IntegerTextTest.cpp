/*
 * Checks the reading of 32-bit integers from decimal or prefixed hexadecimal text, and the writing
 * of them as plain decimal. Reading is the wider side: it takes leading blanks, signs and zeros
 * that writing does not produce. The last test joins the two by reading back what was written.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "DateTestSupport.h"
#include "date/DateTime.h"

namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

TEST(ReadIntegerText, ReadsDecimalAndHexadecimalTexts)
{
    // Hexadecimal digits give the 32-bit pattern, not a magnitude: $80000000 is 2147483648 -
    // 4294967296, so Min32.
    const struct {
        const char* Text;
        std::int32_t Value;
    } cases[] = {
        {"007", 7},
        {" 12", 12},
        {"   0", 0},
        {"-1", -1},
        {"+5", 5},
        {"-0", 0},
        {"010000", 10000},  // leading zeros do not make it octal
        {"2147483647", Max32},
        {"-2147483648", Min32},
        {"00000000002147483647", Max32},
        {"$FFFFFFFF", -1},
        {"0x7530", 30000},
        {"0X7530", 30000},
        {"x1f", 31},
        {"X1F", 31},
        {"$7FFFFFFF", Max32},
        {"$80000000", Min32},
        {"$000000000FF", 255},  // leading zeros do not count towards the eight digits
        {"$0", 0},
        {" $10", 16},
        {"0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReadIntegerText(c.Text), c.Value);
    }
}

TEST(ReadIntegerText, RefusesEverythingElseNamingTheWholeText)
{
    // Decimal text is held to the signed range, so 2147483648 is refused although $80000000 is
    // read. A tab does not count as a leading blank.
    const char* const refused[] = {
        "12 ",  // a blank after the digits
        "",
        " ",
        "1a",
        "2147483648",
        "-2147483649",
        "99999999999999999999999",
        "-$1",  // no sign before a hexadecimal prefix
        "+0x1",
        "+",
        "-",
        "$",
        "x",
        "0x",
        "$123456789",  // nine significant hexadecimal digits
        "$G",
        "0x-1",
        "1 2",
        "\t1",
        "1.0",
        "--1",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ConvertErrorOf([&] { ReadIntegerText(text); }), NotAnInteger(text));
    }
    // Spelled out in full, so that the wording is checked without the NotAnInteger helper.
    EXPECT_EQ(ConvertErrorOf([] { ReadIntegerText(""); }), "'' は整数ではありません");
}

TEST(IntegerText, WritesPlainDecimal)
{
    const struct {
        std::int32_t Value;
        const char* Text;
    } cases[] = {
        {366, "366"}, {-5, "-5"}, {0, "0"}, {1, "1"}, {10000, "10000"},
        {Max32, "2147483647"}, {Min32, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerText(c.Value), c.Text);
    }
}

TEST(IntegerText, IsReadBackByReadIntegerText)
{
    // The counter has 64 bits because the last step goes past Max32, which would overflow 32. The
    // step of 851981 gives about five thousand values, and being odd it reaches both even and odd
    // ones.
    for (std::int64_t v = Min32; v <= Max32; v += 65537 * 13) {
        const auto value = static_cast<std::int32_t>(v);
        ASSERT_EQ(ReadIntegerText(IntegerText(value)), value);
    }
}

}  // namespace
