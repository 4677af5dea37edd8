#pragma once

#include <optional>

#include "game/model/dice.h"
#include "game/model/truck.h"

namespace game {

/// A load that a truck can take.
struct Offer {
    std::string_view destination;
    Money price = 0;  ///< The value of the cargo.
    std::string_view category;
};

/// The offer of a load to the city. `extra` is the random part of its price, 0 to 999.
Offer offerTo(const City& city, std::int32_t trailer, int month, int extra);

/// Draws an offer for the truck. There is none for a road train without a route sheet to an open city.
std::optional<Offer> drawOffer(Dice& dice, const Company& company, const Truck& truck);

/// A driver wants at least a fifth of the price.
bool isSalaryEnough(const Offer& offer, double salary);

/// Pays the salary and sends the truck on its way. A salary that would overflow the cash changes nothing.
void loadTruck(Company& company, Truck& truck, const Offer& offer, double salary);

}  // namespace game
