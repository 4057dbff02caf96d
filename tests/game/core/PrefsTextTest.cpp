/*
 * Pins down the text form of preference values in both directions: what the Format functions write
 * and what the Parse functions accept. Parsing never reports an error; text that does not fit
 * gives 0 or false, which callers cannot tell from a real 0 or false. The tables pair each input
 * with its exact result, and a failing row prints its input.
 */
#include "core/PrefsText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace doorsworth {
namespace {

TEST(PrefsTextTest, FloatsAreWrittenWithSevenSignificantDigits) {
    // Exponents start at 1E+07 and below 0.0001 and have at least two digits. 12345678 has eight
    // digits, so it is rounded to 1.234568E+07, while 1234567 still fits in full. Negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {
        {-10.5f, "-10.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(PrefsText::FormatFloat(value), text) << value;
    }
}

TEST(PrefsTextTest, FloatsReadBackFromTheirTextAndFromOtherLocales) {
    // A comma is read as a decimal point, so "-10,5" is accepted, but "1,234.5" then holds two
    // points and gives 0. 1e99 is beyond the range of a float and gives 0 rather than infinity.
    const std::pair<const char*, float> cases[] = {
        {"-10.5", -10.5f}, {"-10,5", -10.5f}, {" 2.5 ", 2.5f},        {"+3", 3.0f},
        {"1E+07", 1e7f},   {"1e-05", 1e-5f},  {"Infinity", INFINITY}, {"-Infinity", -INFINITY},
        {"abc", 0.0f},     {"", 0.0f},        {"1.2.3", 0.0f},        {"1,234.5", 0.0f},
        {"--1", 0.0f},     {"+-1", 0.0f},     {"0x10", 0.0f},         {"1e99", 0.0f},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(PrefsText::ParseFloat(text), value) << text;
    }
    // NaN is not equal to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(PrefsText::ParseFloat("NaN")));
    for (float value : {-10.5f, 0.1f, 1.0f / 3.0f, 12345678.0f, 1e-5f}) {
        // Seven digits do not always restore the exact float: 12345678 comes back as 12345680.
        // EXPECT_FLOAT_EQ allows the four units in the last place that this needs.
        EXPECT_FLOAT_EQ(PrefsText::ParseFloat(PrefsText::FormatFloat(value)), value);
    }
}

TEST(PrefsTextTest, IntegersParseStrictlyAndOutOfRangeIsZero) {
    // The whole text must be one integer apart from spaces around it, so "4.5" and "12abc" give 0
    // and not 4 or 12. 2147483647 is the largest value accepted, and one more gives 0.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"42", 42},        {" -7 ", -7},
        {"+7", 7},         {"4.5", 0},
        {"abc", 0},        {"", 0},
        {"--1", 0},        {"+-1", 0},
        {"12abc", 0},      {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483648", -2147483648LL},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(PrefsText::ParseInt(text), value) << text;
    }
    // The same text is out of range for ParseInt but fits in 64 bits. The last parse is one above
    // the 64-bit maximum and falls back to 0 too.
    EXPECT_EQ(PrefsText::ParseLong("2147483648"), 2147483648LL);
    EXPECT_EQ(PrefsText::ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(PrefsText::ParseLong("9223372036854775808"), 0);
    // The lowest value has no positive counterpart in 64 bits, so formatting cannot simply negate
    // it and add a sign.
    EXPECT_EQ(PrefsText::FormatInt(INT64_MIN), "-9223372036854775808");
}

TEST(PrefsTextTest, BoolsAreTrueOrFalseInAnyCase) {
    EXPECT_EQ(PrefsText::FormatBool(true), "True");
    EXPECT_EQ(PrefsText::FormatBool(false), "False");
    // Spaces and tabs around the word are ignored, but nothing else stands for true: "1" and "yes"
    // read as false.
    const std::pair<const char*, bool> cases[] = {
        {"True", true}, {" TRUE\t", true}, {"true", true}, {"False", false},
        {"1", false},   {"yes", false},    {"", false},    {"truex", false},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(PrefsText::ParseBool(text), value) << text;
    }
}

} // namespace
} // namespace doorsworth
