#include "game/screen/simulation/trip_engine.h"

#include "game/screen/simulation/road_table.h"

namespace game {

namespace {

enum class Phase {
    stoyanka,  ///< Parked, or else without a road that it could drive.
    pogruzka,  ///< Loaded, and leaving on this tick.
    tuda,      ///< On the way out.
    obratno,   ///< On the way back.
};

/// How far a truck has come.
struct Progress {
    Phase phase = Phase::stoyanka;
    const Route* route = nullptr;
    std::size_t road = 0;  ///< A place in the route's roads.
};

Progress progressOf(const Truck& truck) {
    const Route* const route = findRoute(truck.poezdka());
    if (!route) return {};
    const std::string city = truck.city();
    if (city == baseCity) return {Phase::pogruzka, route};
    const auto road = route->placeOf(city);
    if (!road) return {};
    return {*road < route->turningPoint() ? Phase::tuda : Phase::obratno, route, *road};
}

/// The delivery settlement: the company keeps 47 % of the cargo's value.
void vyplata(Company& company, Truck& truck) {
    const double value = truck.prubul();
    truck.setPrubul(0);  // First, since a truck that an overflow left loaded would never park.
    increase(company.sperevozka, value);
    increase(company.money, (value - value * 0.13) - value * 0.4);
    increase(company.perevozka, 1);
}

void drive(Company& company, Truck& truck, const Route& route, std::size_t place) {
    const doroga& road = *route.roads()[place];
    truck.Move(truck.Left() + static_cast<float>(road.dx), truck.Top() + static_cast<float>(road.dy));
    if (!road.end || !truck.standsOn(*road.end)) return;

    truck.setCity(route.roads()[place + 1]->name);
    if (place + 1 == route.turningPoint()) vyplata(company, truck);
}

void parkIfHome(Truck& truck) {
    if (!truck.standsOn(baza) || truck.poezdka() == none || truck.prubul() != 0) return;
    truck.setCity(baseCity);
    truck.setIntrack(false);
    truck.setPoezdka(none);
}

}  // namespace

void advanceTrip(Company& company, Truck& truck) {
    const auto [phase, route, road] = progressOf(truck);
    switch (phase) {
    case Phase::stoyanka: break;
    case Phase::pogruzka: truck.setCity(route->roads().front()->name); break;
    case Phase::tuda:
    case Phase::obratno: drive(company, truck, *route, road); break;
    }
    parkIfHome(truck);
}

}  // namespace game
