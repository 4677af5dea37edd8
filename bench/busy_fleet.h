#pragma once

#include "game/model/garage.h"
#include "game/model/offers.h"

namespace game {

inline void addTrucks(Fleet& fleet, int count, std::string_view model) {
    Company sponsor;
    for (int i = 0; i < count; ++i) {
        buyTruck(sponsor, fleet, truckModels[0], "Водитель " + std::to_string(i + 1));
        fleet.Gildern1(fleet.size()).setCar(model);
    }
}

/// Sends a parked truck out again, repaired. The cities take turns, so the fleet spreads over the map.
inline void keepBusy(Truck& truck) {
    static std::size_t turn = 0;
    if (truck.intrack() || !truck.isNamed()) return;
    Company sponsor;
    loadTruck(sponsor, truck, {cities[turn++ % cities.size()].name, 100, ""}, 0);
    truck.setDamage(perfectCondition);
}

}  // namespace game
