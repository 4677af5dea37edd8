#pragma once

#include "game/model/truck.h"

namespace game {

/// One tick of a truck's trip timer: takes the first road, or moves one step, is paid at the destination
/// and parks at the base. The engine keeps no state: the truck's record and place tell where it is.
void advanceTrip(Company& company, Truck& truck);

}  // namespace game
