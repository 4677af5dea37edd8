#pragma once

#include <deque>

#include "game/model/truck.h"
#include "platform/ui/displays.h"
#include "platform/ui/shapes.h"

namespace game {

/// The roads and cities as they are drawn. The trucks do not drive by these lines but by the road table.
class RoadMap {
    static constexpr ui::Color yellow{255, 255, 0};

    ui::Form& form_;

public:
    explicit RoadMap(ui::Form& form);

    /// An open city has the colour of Moscow, a closed one is dark red.
    void showOpenCities(const Company& company);
    /// The name of the truck's route-sheet city is navy, all other names are yellow.
    void markRouteSheet(const Truck& truck);

    ui::Line Line1{form_, {8520, 6720}, {6240, 4440}};      ///< Moscow to St Petersburg.
    ui::Line Line2{form_, {6240, 4440}, {3840, 3240}};      ///< St Petersburg to Helsinki.
    ui::Line Line3{form_, {6240, 4440}, {3720, 4440}};      ///< St Petersburg to Tallinn.
    ui::Line Line4{form_, {8640, 6720}, {3000, 6720}};      ///< Moscow to Riga.
    ui::Line Line5{form_, {8520, 6720}, {2040, 9960}};      ///< Moscow to Brest.
    ui::Line Line6{form_, {8520, 6720}, {8520, 10080}};     ///< Moscow to Kursk.
    ui::Line Line7{form_, {8520, 10200}, {7680, 11040}};    ///< Kursk to Kiev.
    ui::Line Line8{form_, {2040, 9960}, {360, 9960}};       ///< Brest to Warsaw.
    ui::Line Line9{form_, {8520, 6720}, {8520, 2760}};      ///< Moscow to Arkhangelsk.
    ui::Line Line10{form_, {13440, 6720}, {8520, 6720}};    ///< Kazan to Moscow.
    ui::Line Line11{form_, {7560, 11160}, {5640, 11160}};   ///< Kiev to Lvov.
    ui::Line Line12{form_, {10080, 11160}, {7560, 11160}};  ///< Kharkov to Kiev.

    ui::Shape moscow{form_, ui::Shape::Kind::Circle, {8280, 6480, 495, 495}, ui::blue};  ///< The base's circle.
    ui::Label nmoscow{form_, baseCity, {8040, 6960}, yellow};                            ///< The base's name.
    std::deque<ui::Shape> gorod;   ///< The destinations' circles, in the order of the city table.
    std::deque<ui::Label> ngorod;  ///< Their names.
};

}  // namespace game
