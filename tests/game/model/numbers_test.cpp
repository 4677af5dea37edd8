/*
 * Pins down how a number becomes text, how typed text becomes a number and how a fraction becomes
 * a whole number, each with a table of pairs walked by one loop.
 */
#include "tests/support/rules_test.h"

namespace game {
namespace {

TEST(Numbers, TextHasABlankOrASignAndFifteenDigitsAtMost) {
    // 1001 * 0.2 is slightly above 200.2 in binary, and fifteen digits hide that. The minus of
    // -0.0 is dropped.
    for (const auto& [number, text] : {std::pair{0.0, " 0"},
                                       {-0.0, " 0"},
                                       {-4200, "-4200"},
                                       {0.13, " 0.13"},
                                       {-0.5, "-0.5"},
                                       {1001 * 0.2, " 200.2"},
                                       {1.0 / 3, " 0.333333333333333"},
                                       {2147483647, " 2147483647"},
                                       {-1e300, "-1E+300"}}) {
        EXPECT_EQ(numberText(number), text);
    }
}

TEST(Numbers, OnlyPlainDecimalsAreNumbers) {
    for (const auto& [text, number] :
         {std::pair{" 12", 12.0}, {"-0.5 ", -0.5}, {"+7", 7}, {"5.", 5}, {".25", 0.25}, {"1E+3", 1000}}) {
        EXPECT_EQ(parseNumber(text), number) << text;
    }
    for (const char* text : {"", " ", "-", ".", "--5", "+-5", "- 5", "1 2", "1,5", "12x", "1e", "nan", "inf",
                             "-infinity", "0x10", "1e999", "сто"}) {
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    }
}

TEST(Numbers, RoundingGoesToTheEvenNumberAndRefusesAnOverflow) {
    // A half goes to the even neighbour: 1.5 and 2.5 both give 2. -2147483648.5 still fits,
    // because its even neighbour is the lowest 32-bit number.
    for (const auto& [number, whole] :
         {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {-2147483648.5, -mostMoney - 1}}) {
        EXPECT_EQ(rounded(number), whole);
    }
    // The half goes up to the even 2147483648, one more than fits.
    EXPECT_THROW(rounded(2147483647.5), RunTimeError);
    EXPECT_THROW(rounded(std::nan("")), RunTimeError);
    EXPECT_THROW(rounded<std::int16_t>(32768), RunTimeError);
}

}  // namespace
}  // namespace game
