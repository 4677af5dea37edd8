#pragma once

#include <cstdint>

#include "game/model/numbers.h"

namespace game {

/// The trailer codes. A truck's `dlina` is the code of its attached trailer, and its `priceP` the sum of
/// the codes that it owns. Each unit of the attached code adds 10000 to the value of a load.
enum Trailer : std::int16_t {
    singleTrailer = 0,  ///< Every truck has it.
    roadTrain = 4,      ///< Carries cargo only to the city of the truck's route sheet.
    carCarrier = 10,
};

inline constexpr std::int16_t bothExtraTrailers = roadTrain + carCarrier;

constexpr bool isSumOfTrailers(int priceP) {
    return priceP == singleTrailer || priceP == roadTrain || priceP == carCarrier ||
           priceP == bothExtraTrailers;
}

constexpr bool includesTrailer(int priceP, Trailer extra) {
    return priceP == extra || priceP == bothExtraTrailers;
}

constexpr Money priceOf(Trailer extra) {
    return extra == roadTrain ? 40000 : 100000;
}

}  // namespace game
