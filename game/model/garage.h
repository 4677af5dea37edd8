#pragma once

#include <optional>

#include "game/model/fleet.h"
#include "game/model/trailers.h"
#include "game/model/truck_models.h"

/// What the company buys for its trucks and does with them. No purchase asks whether the cash suffices.
namespace game {

/// Parks a new truck at the base. A driver whose typed name is blank is called "Водитель".
void buyTruck(Company& company, Fleet& fleet, const TruckModel& model, std::string_view typedName);

/// The share of the model's price that the truck's condition lacks.
double repairCost(const Truck& truck, const TruckModel& model);
void repair(Company& company, Truck& truck, const TruckModel& model);

/// Credits the old model by its condition, then charges the new one.
void changeModel(Company& company, Truck& truck, const TruckModel& newModel);

/// Takes the truck out of play. Nothing is paid or refunded.
void fireDriver(Truck& truck);

/// What the truck would still have to pay for an extra trailer: 0 if it owns it, and none if its `priceP`
/// is no sum of trailers.
std::optional<Money> trailerPriceDue(const Truck& truck, Trailer extra);
/// Sells the trailer at a price that may have been worked out for another truck. Does nothing if that price
/// is 0, or if this truck cannot take the trailer.
void buyTrailer(Company& company, Truck& truck, Trailer extra, std::optional<Money> priceDue);
/// Trailers are changed only at the base.
void attachTrailer(Truck& truck, Trailer trailer);

/// The city whose route sheet a press at this place of the map offers for the truck; null for none.
const City* routeSheetOnOffer(const Company& company, const Truck& truck, float x, float y);
Money routeSheetPrice(const City& city);
void buyRouteSheet(Company& company, Truck& truck, const City& city);

}  // namespace game
