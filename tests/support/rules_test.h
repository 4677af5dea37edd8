#pragma once

#include <gmock/gmock.h>

#include "game/model/garage.h"
#include "game/model/offers.h"
#include "tests/support/program_folder.h"

namespace game {

using namespace std::chrono_literals;
using handlers::RunTimeError;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr auto gameMinute = 100ms;
inline constexpr Money mostMoney = std::numeric_limits<Money>::max();

/// Adds a truck that costs the company nothing.
inline Truck& addTruck(Fleet& fleet, std::string_view driver = "Иван", std::string_view model = "Kamaz") {
    Company sponsor;
    buyTruck(sponsor, fleet, truckModels[0], driver);
    Truck& truck = fleet.Gildern1(fleet.size());
    truck.setCar(model);
    return truck;
}

/// Loads a truck without a salary.
inline void send(Truck& truck, std::string_view destination, Money value = 100000) {
    Company sponsor;
    loadTruck(sponsor, truck, {destination, value, ""}, 0);
}

/// A new company with an empty fleet, without windows and on simulated time.
class RulesTest : public testing::Test {
protected:
    testing_support::ProgramFolder folder;
    timers::Queue queue;
    Company company = Company::foundedBy("Анна");
    Fleet fleet{loadMarkerClass(folder.path()).value(), queue};
};

}  // namespace game
