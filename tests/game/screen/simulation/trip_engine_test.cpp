/*
 * Checks trips from the base to a destination and back, including the pay on arrival and the
 * effect on the company's totals. The fixture passes each trip tick of its truck to advanceTrip
 * and sets the truck's timer to 1 ms, so one millisecond on the queue is one tick. Tests call send
 * to start a trip, and driveHome then runs it to the end while ticks counts its length.
 */
#include "game/screen/simulation/trip_engine.h"

#include "tests/support/rules_test.h"

namespace game {
namespace {

class Trips : public RulesTest {
protected:
    Trips() {
        fleet.onTripTick = [this](Truck& ticking) {
            if (&ticking != &truck) return;
            ++ticks;
            advanceTrip(company, truck);
        };
        fleet.Timer2(1).setInterval(1ms);
    }

    /// Returns the roads in the order in which the truck took them.
    std::vector<std::string> driveHome() {
        std::vector<std::string> roads;
        // The cap ends a trip that never parks; the longest one here takes 2 * 6960 + 1 = 13921
        // ticks.
        for (ticks = 0; truck.intrack() && ticks < 20000;) {
            queue.advance(1ms);
            if (roads.empty() || roads.back() != truck.city()) roads.push_back(truck.city());
        }
        return roads;
    }

    Truck& truck = addTruck(fleet);
    int ticks = 0;
};

// Pay is 47 percent of the load, so 100000 brings 47000. The map's at throws for a city without a
// row, so a new entry in cities needs one here.
TEST_F(Trips, EachTripTakesTwiceItsMovesAndOneTickPaysOnceAndParks) {
    const std::map<std::string_view, int> movesOneWay{{"Тверь", 960},
                                                      {"Великий Новгород", 1800},
                                                      {"С. - Петербург", 2280},
                                                      {"ХЕЛЬСИНКИ", 3574},
                                                      {"ТАЛЛИН", 5040},
                                                      {"РИГА", 5880},
                                                      {"Смоленск", 1320},
                                                      {"МИНСК", 2434},
                                                      {"Брест", 3222},
                                                      {"ВАРШАВА", 4818},
                                                      {"Тула", 960},
                                                      {"Курск", 3480},
                                                      {"КИЕВ", 4440},
                                                      {"Харьков", 6960},
                                                      {"Львов", 6480},
                                                      {"Нижний Новгород", 2640},
                                                      {"Казань", 4800},
                                                      {"Архангельск", 4080}};
    for (const City& city : cities) {
        SCOPED_TRACE(city.name);
        company = {};
        send(truck, city.name, 100000);
        driveHome();
        EXPECT_EQ(ticks, 2 * movesOneWay.at(city.name) + 1);
        EXPECT_EQ(company, (Company{.money = 47000, .perevozka = 1, .sperevozka = 100000}));
        EXPECT_TRUE(truck.isIdle() && truck.standsOn(baza) && truck.poezdka() == none && truck.prubul() == 0);
    }
}

// The 6480 moves out earn nothing; the tick after them pays while the truck stands at the
// destination.
TEST_F(Trips, ALongRouteIsPaidOnlyAtItsDestination) {
    send(truck, "Львов");
    queue.advance(6480ms);
    EXPECT_EQ(company.money, 0);
    queue.advance(1ms);
    EXPECT_EQ(company.money, 47000);
    EXPECT_TRUE(truck.standsOn({5520, 11160}));
    EXPECT_THAT(driveHome(), ElementsAre("Львов - КИЕВ", "КИЕВ - Курск", "Курск - МОСКВА", "МОСКВА"));
}

// The load of 50 brings 23.5. Added to 1 that is 24.5, which rounds to 24; rounding the pay first
// would give 25.
TEST_F(Trips, TheWholeNewCashIsRoundedHalfToEven) {
    for (const Money cash : {0, 1}) {
        company.money = cash;
        send(truck, "Тула", 50);
        driveHome();
        EXPECT_EQ(company.money, 24);
    }
}

// The rows show the order of the sums: sperevozka, then money, then perevozka. The first that
// would overflow keeps its value and those after it are skipped.
TEST_F(Trips, AnOverflowStopsTheSumsButTheTruckStillParks) {
    const std::vector<std::pair<Company, Company>> rows{
        {{.sperevozka = mostMoney}, {.sperevozka = mostMoney}},
        {{.money = mostMoney}, {.money = mostMoney, .sperevozka = 100}},
        {{.perevozka = mostMoney}, {.money = 47, .perevozka = mostMoney, .sperevozka = 100}},
    };
    for (const auto& [before, after] : rows) {
        company = before;
        send(truck, "Тверь", 100);
        driveHome();
        EXPECT_EQ(company, after);
        EXPECT_TRUE(truck.isIdle());
    }
}

TEST_F(Trips, AnEmptyLoadParksAtOnceAndARoadOfAnotherRouteLeadsNowhere) {
    send(truck, "Тверь", 0);
    driveHome();
    EXPECT_EQ(std::tuple(ticks, company.perevozka), std::tuple(1, 0));

    send(truck, "РИГА");
    truck.setCity("С. - Петербург - МОСКВА");
    // The truck neither moves nor parks on such a road, so driveHome would run to its cap.
    queue.advance(10ms);
    EXPECT_TRUE(truck.standsOn(baza) && truck.intrack());
}

}  // namespace
}  // namespace game
