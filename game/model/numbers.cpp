/*
 * Turns numbers into text and back.
 */
#include "game/model/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/system/text.h"

namespace game {

std::string numberText(double value) {
    constexpr int significantDigits = 15;
    std::array<char, 32> digits{};
    // The sign is left out here and put in front below: 1500 gives " 1500", and -2.5 gives "-2.5".
    char* const end = std::to_chars(digits.begin(), digits.end(), std::abs(value), std::chars_format::general,
                                    significantDigits)
                          .ptr;
    std::replace(digits.begin(), end, 'e', 'E');
    return (value < 0 ? '-' : ' ') + std::string{digits.begin(), end};
}

std::optional<double> parseNumber(std::string_view text) {
    text = sys::trimmed(text);
    const bool negative = text.starts_with('-');
    // `from_chars` accepts no plus sign, so the sign is taken off by hand.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;  // A second sign, "inf" or "nan".

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12abc" gives none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace game
