#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "game/model/cities.h"

/// The fixed geometry along which the trucks drive.
namespace game {

/// A one-way road. While a truck drives it, its name is the truck's `city`.
struct doroga {
    std::string_view name;
    int dx;                       ///< What one step adds to `Left`.
    int dy;                       ///< What one step adds to `Top`.
    std::optional<Position> end;  ///< None for a road into Moscow, which ends at the base point.
    int moves;                    ///< The number of steps from its start to its end.
};

/// The road table. Each road away from Moscow is followed by its way back.
inline constexpr std::array<doroga, 36> dorogi{{
    {"МОСКВА - Тверь", -1, -1, Position{7560, 5760}, 960},
    {"Тверь - МОСКВА", +1, +1, std::nullopt, 960},
    {"МОСКВА - Великий Новгород", -1, -1, Position{6720, 4920}, 1800},
    {"Великий Новгород - МОСКВА", +1, +1, std::nullopt, 1800},
    {"МОСКВА - С. - Петербург", -1, -1, Position{6240, 4440}, 2280},
    {"С. - Петербург - МОСКВА", +1, +1, std::nullopt, 2280},
    {"С. - Петербург - ХЕЛЬСИНКИ", -2, -1, Position{3652, 3146}, 1294},
    {"ХЕЛЬСИНКИ - С. - Петербург", +2, +1, Position{6240, 4440}, 1294},
    {"С. - Петербург - ТАЛЛИН", -1, 0, Position{3480, 4440}, 2760},
    {"ТАЛЛИН - С. - Петербург", +1, 0, Position{6240, 4440}, 2760},
    {"МОСКВА - РИГА", -1, 0, Position{2640, 6720}, 5880},
    {"РИГА - МОСКВА", +1, 0, std::nullopt, 5880},
    {"МОСКВА - Смоленск", -2, +1, Position{5880, 8040}, 1320},
    {"Смоленск - МОСКВА", +2, -1, std::nullopt, 1320},
    {"МОСКВА - МИНСК", -2, +1, Position{3652, 9154}, 2434},
    {"МИНСК - МОСКВА", +2, -1, std::nullopt, 2434},
    {"МОСКВА - Брест", -2, +1, Position{2076, 9942}, 3222},
    {"Брест - МОСКВА", +2, -1, std::nullopt, 3222},
    {"Брест - ВАРШАВА", -1, 0, Position{480, 9942}, 1596},
    {"ВАРШАВА - Брест", +1, 0, Position{2076, 9942}, 1596},
    {"МОСКВА - Тула", 0, +1, Position{8520, 7680}, 960},
    {"Тула - МОСКВА", 0, -1, std::nullopt, 960},
    {"МОСКВА - Курск", 0, +1, Position{8520, 10200}, 3480},
    {"Курск - МОСКВА", 0, -1, std::nullopt, 3480},
    {"Курск - КИЕВ", -1, +1, Position{7560, 11160}, 960},
    {"КИЕВ - Курск", +1, -1, Position{8520, 10200}, 960},
    {"КИЕВ - Харьков", +1, 0, Position{10080, 11160}, 2520},
    {"Харьков - КИЕВ", -1, 0, Position{7560, 11160}, 2520},
    {"КИЕВ - Львов", -1, 0, Position{5520, 11160}, 2040},
    {"Львов - КИЕВ", +1, 0, Position{7560, 11160}, 2040},
    {"МОСКВА - Нижний Новгород", +1, 0, Position{11160, 6720}, 2640},
    {"Нижний Новгород - МОСКВА", -1, 0, std::nullopt, 2640},
    {"МОСКВА - Казань", +1, 0, Position{13320, 6720}, 4800},
    {"Казань - МОСКВА", -1, 0, std::nullopt, 4800},
    {"МОСКВА - Архангельск", 0, -1, Position{8520, 2640}, 4080},
    {"Архангельск - МОСКВА", 0, +1, std::nullopt, 4080},
}};

/// The only way to a destination and back: its outbound roads, then the same roads the other way.
class Route {
public:
    constexpr Route(std::string_view destination, std::initializer_list<std::string_view> outbound)
        : destination_{destination}, count_{2 * outbound.size()} {
        for (std::size_t i = 0; const std::string_view name : outbound) {
            const doroga* const road = std::ranges::find(dorogi, name, &doroga::name);
            roads_.at(i) = road;
            roads_.at(count_ - ++i) = road + 1;
        }
    }

    constexpr std::string_view destination() const { return destination_; }
    /// All roads in driving order.
    constexpr std::span<const doroga* const> roads() const { return {roads_.data(), count_}; }
    /// The place in `roads` of the first road back. The cargo is delivered just before it.
    constexpr std::size_t turningPoint() const { return count_ / 2; }

    /// The place of a road in `roads`; none for a road of another route.
    constexpr std::optional<std::size_t> placeOf(std::string_view roadName) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (roads_.at(i)->name == roadName) return i;
        }
        return std::nullopt;
    }

private:
    std::string_view destination_;
    std::array<const doroga*, 6> roads_{};
    std::size_t count_;
};

inline constexpr std::array<Route, cities.size()> routes{{
    {"Тверь", {"МОСКВА - Тверь"}},
    {"Великий Новгород", {"МОСКВА - Великий Новгород"}},
    {"С. - Петербург", {"МОСКВА - С. - Петербург"}},
    {"ХЕЛЬСИНКИ", {"МОСКВА - С. - Петербург", "С. - Петербург - ХЕЛЬСИНКИ"}},
    {"ТАЛЛИН", {"МОСКВА - С. - Петербург", "С. - Петербург - ТАЛЛИН"}},
    {"РИГА", {"МОСКВА - РИГА"}},
    {"Смоленск", {"МОСКВА - Смоленск"}},
    {"МИНСК", {"МОСКВА - МИНСК"}},
    {"Брест", {"МОСКВА - Брест"}},
    {"ВАРШАВА", {"МОСКВА - Брест", "Брест - ВАРШАВА"}},
    {"Тула", {"МОСКВА - Тула"}},
    {"Курск", {"МОСКВА - Курск"}},
    {"КИЕВ", {"МОСКВА - Курск", "Курск - КИЕВ"}},
    {"Харьков", {"МОСКВА - Курск", "Курск - КИЕВ", "КИЕВ - Харьков"}},
    {"Львов", {"МОСКВА - Курск", "Курск - КИЕВ", "КИЕВ - Львов"}},
    {"Нижний Новгород", {"МОСКВА - Нижний Новгород"}},
    {"Казань", {"МОСКВА - Казань"}},
    {"Архангельск", {"МОСКВА - Архангельск"}},
}};

/// Null for a text that names no destination.
constexpr const Route* findRoute(std::string_view destination) {
    const Route* const route = std::ranges::find(routes, destination, &Route::destination);
    return route == routes.end() ? nullptr : route;
}

/// The trip engine compares positions exactly, so the steps must meet every end point and the base point.
constexpr bool meetsEveryEnd(const Route& route) {
    Position place = baza;
    for (const doroga* road : route.roads()) {
        place = {place.left + road->dx * road->moves, place.top + road->dy * road->moves};
        if (place != road->end.value_or(baza)) return false;
    }
    return place == baza;
}

static_assert(std::ranges::all_of(routes, meetsEveryEnd));
static_assert(std::ranges::is_permutation(routes, cities, {}, &Route::destination, &City::name));

}  // namespace game
