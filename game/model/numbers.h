#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/handlers/handler.h"

/// The game's arithmetic and the text form of its numbers. Nothing here depends on the locale.
namespace game {

/// Cash, prices and counts.
using Money = std::int32_t;

/// The nearest whole number, ties to even; none if it does not fit.
template <std::signed_integral Integer>
std::optional<Integer> roundedIfItFits(double value) {
    const double whole = std::nearbyint(value);
    const bool fits =
        whole >= std::numeric_limits<Integer>::min() && whole <= std::numeric_limits<Integer>::max();
    return fits ? std::optional{static_cast<Integer>(whole)} : std::nullopt;
}

/// The nearest whole number, ties to even. An overflow ends the running handler.
template <std::signed_integral Integer = Money>
Integer rounded(double value) {
    if (const auto whole = roundedIfItFits<Integer>(value)) return *whole;
    throw handlers::RunTimeError{"overflow"};
}

/// Adds to a whole number and rounds the sum. An overflow ends the running handler and leaves the number
/// as it was. A double holds every sum of 32-bit numbers exactly.
template <std::signed_integral Integer>
void increase(Integer& number, double amount) {
    number = rounded<Integer>(number + amount);
}

template <std::signed_integral Integer>
void decrease(Integer& number, double amount) {
    increase(number, -amount);
}

/// A computed number as messages, labels and files show it: a blank or a minus sign, then at most fifteen
/// significant digits.
std::string numberText(double value);

/// The number that a text holds: digits with an optional sign, point and exponent, perhaps between blanks.
/// None for any other text, and for a number beyond the range of a double.
std::optional<double> parseNumber(std::string_view text);

}  // namespace game
