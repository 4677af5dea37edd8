#pragma once

#include <array>
#include <string_view>

/// The game's calendar. Months count from 1, and there are no leap years.
namespace game {

inline constexpr int monthsInYear = 12;

/// The month-name list: month m is entry m - 1.
inline constexpr std::array<std::string_view, monthsInYear> Combo2{"Январь",   "Февраль", "Март",   "Апрель",
                                                                   "Май",      "Июнь",    "Июль",   "Август",
                                                                   "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

constexpr bool isMonth(int month) {
    return month >= 1 && month <= monthsInYear;
}

constexpr std::string_view monthName(int month) {
    return Combo2.at(static_cast<std::size_t>(month - 1));
}

constexpr int daysIn(int month) {
    constexpr std::array<int, monthsInYear> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths.at(static_cast<std::size_t>(month - 1));
}

}  // namespace game
