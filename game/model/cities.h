#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "game/model/company.h"

namespace game {

/// A place on the map, in twips.
struct Position {
    int left = 0;
    int top = 0;
    bool operator==(const Position&) const = default;
};

/// The name of the base. It is no destination.
inline constexpr std::string_view baseCity = "МОСКВА";

/// The base point in Moscow, where every trip starts and ends.
inline constexpr Position baza{8520, 6720};

enum class Country { Home, Foreign };

/// A destination. Its name is its key everywhere.
struct City {
    std::string_view name;
    Country country;
    int priceClass;   ///< Each class adds 10000 to the value of a load.
    Position circle;  ///< The top-left corner of its circle on the map.
    int diameter;
    Position label;  ///< The top-left corner of its name on the map.

    /// Foreign cities are open only while the international licence is held.
    bool isOpenTo(const Company& company) const { return country == Country::Home || company.holdsLicence(); }
};

/// The city table. A city's index also sets the price of its route sheet.
inline constexpr std::array<City, 18> cities{{
    {"Тула", Country::Home, 0, {8400, 7560}, 255, {8760, 7560}},
    {"Нижний Новгород", Country::Home, 1, {11100, 6600}, 255, {9960, 6960}},
    {"Казань", Country::Home, 2, {13200, 6600}, 255, {12660, 6960}},
    {"Курск", Country::Home, 3, {8400, 10080}, 255, {8775, 10080}},
    {"Смоленск", Country::Home, 4, {5760, 7920}, 255, {6000, 7920}},
    {"Архангельск", Country::Home, 5, {8400, 2640}, 255, {8760, 2640}},
    {"С. - Петербург", Country::Home, 6, {6000, 4200}, 495, {5880, 3960}},
    {"КИЕВ", Country::Foreign, 7, {7320, 10920}, 495, {7080, 10680}},
    {"ХЕЛЬСИНКИ", Country::Foreign, 8, {3480, 2880}, 495, {3015, 3360}},
    {"ТАЛЛИН", Country::Foreign, 9, {3240, 4200}, 495, {3120, 4680}},
    {"РИГА", Country::Foreign, 10, {2520, 6480}, 495, {2460, 6960}},
    {"МИНСК", Country::Foreign, 11, {3480, 8880}, 495, {4080, 9000}},
    {"Брест", Country::Foreign, 12, {1920, 9840}, 255, {2400, 9840}},
    {"ВАРШАВА", Country::Foreign, 13, {360, 9720}, 495, {45, 9480}},
    {"Тверь", Country::Home, 0, {7440, 5640}, 255, {7740, 5640}},
    {"Великий Новгород", Country::Home, 1, {6600, 4800}, 255, {6195, 5040}},
    {"Львов", Country::Foreign, 6, {5520, 11040}, 255, {4800, 11040}},
    {"Харьков", Country::Foreign, 7, {9960, 11040}, 255, {10320, 11040}},
}};

/// Null if no destination has that name.
constexpr const City* findCity(std::string_view name) {
    const auto* const city = std::ranges::find(cities, name, &City::name);
    return city == cities.end() ? nullptr : city;
}

}  // namespace game
