/*
 * Draws a circle and a name for each destination and recolours them as cities open and route
 * sheets change. Both lists are filled in the order of the city table, so one index reaches a
 * city, its circle and its name.
 */
#include "game/screen/road_map.h"

namespace game {

namespace {

constexpr ui::Color darkRed{128, 0, 0};

}  // namespace

RoadMap::RoadMap(ui::Form& form) : form_{form} {
    for (const City& city : cities) {
        const ui::Rect circle{city.circle.left, city.circle.top, city.diameter, city.diameter};
        gorod.emplace_back(form, ui::Shape::Kind::Circle, circle,
                           city.country == Country::Home ? ui::blue : darkRed);
        ngorod.emplace_back(form, city.name, ui::Point{city.label.left, city.label.top}, yellow);
    }
}

void RoadMap::showOpenCities(const Company& company) {
    for (std::size_t i = 0; i < cities.size(); ++i) {
        gorod[i].setFill(cities[i].isOpenTo(company) ? moscow.fill() : darkRed);
    }
}

void RoadMap::markRouteSheet(const Truck& truck) {
    // Cities are compared by address, so a null result matches none and turns every name yellow.
    const City* const marked = truck.marshlist();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        ngorod[i].setTextColor(&cities[i] == marked ? ui::navy : yellow);
    }
}

}  // namespace game
