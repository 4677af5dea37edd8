// The rules without windows, on simulated time.

#include <benchmark/benchmark.h>

#include "bench/busy_fleet.h"
#include "game/screen/simulation/game_clock.h"
#include "game/screen/simulation/trip_engine.h"
#include "tests/support/program_folder.h"

namespace game {
namespace {

struct NoView final : GameClock::View {
    void announce(std::string_view, std::string_view) override {}
    void showCashAndLicence() override {}
    void showDate() override {}
    void showAge() override {}
    void gameOver() override {}
};

/// Each iteration is one second of play. The cost of a trip tick includes its share of all other timers.
void drive(benchmark::State& state, std::string_view model) {
    const testing_support::ProgramFolder folder;
    timers::Queue queue;
    Company company = Company::foundedBy("");
    Fleet fleet{loadMarkerClass(folder.path()).value(), queue};
    NoView view;
    const GameClock clock{company, fleet, view, queue};

    double tripTicks = 0;
    addTrucks(fleet, static_cast<int>(state.range()), model);
    fleet.onTripTick = [&](Truck& truck) {
        keepBusy(truck);
        advanceTrip(company, truck);
        ++tripTicks;
    };
    while (state.KeepRunning()) queue.advance(std::chrono::seconds{1});

    using benchmark::Counter;
    state.counters["x real time"] = {1, Counter::kIsIterationInvariantRate};
    state.counters["per trip tick"] = {tripTicks, Counter::kIsRate | Counter::kInvert};
}

BENCHMARK_CAPTURE(drive, Mersedes, "Mersedes")->Arg(10)->MinTime(2);
BENCHMARK_CAPTURE(drive, SuperMersedes, topModel)->Arg(10)->Arg(1000)->MinTime(2);

}  // namespace
}  // namespace game
