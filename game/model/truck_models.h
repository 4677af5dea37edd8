#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "game/model/numbers.h"

namespace game {

struct TruckModel {
    std::string_view name;
    Money price;
    std::string_view horsepower;
    int stepTime;  ///< Milliseconds for one step on the road, in perfect condition.
};

/// The models on sale, in the order of the shop.
inline constexpr std::array<TruckModel, 5> truckModels{{
    {"Mersedes", 90000, "560 л.с.", 30},
    {"Kamaz", 50000, "250 л.с.", 80},
    {"Scania", 75000, "440 л.с.", 60},
    {"Volvo", 80000, "480 л.с.", 50},
    {"Daf", 85000, "355 л.с.", 40},
}};

/// Only a cheat gives this model. It has no price, so it can be neither repaired nor traded in.
inline constexpr std::string_view topModel = "SuperMersedes";

/// Null if no model on sale has that name.
constexpr const TruckModel* findModel(std::string_view name) {
    const auto* const model = std::ranges::find(truckModels, name, &TruckModel::name);
    return model == truckModels.end() ? nullptr : model;
}

}  // namespace game
