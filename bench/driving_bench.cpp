// The whole program on a screen and in real time, with trucks on the road: driving_bench COUNT MODEL

#include <QTimer>
#include <ctime>
#include <fstream>
#include <iostream>

#include "bench/busy_fleet.h"
#include "game/application.h"
#include "platform/ui/desktop.h"
#include "tests/support/program_folder.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Runs before the first reading, so start-up work stays out of the rates.
constexpr auto warmUp = 5s;
constexpr auto measuredSpan = 40s;
constexpr auto probeInterval = 100ms;

// One reading of totals that only grow while trucks drive, except memory. The report subtracts the
// first reading from the last, so what was used before the warm-up ended cancels out.
struct Sample {
    Clock::time_point time;
    double processorSeconds = 0;
    double residentMegabytes = 0;
    int gameMinutes = 0;
    double tripTicks = 0;
};

// Skips word by word to the label "VmRSS:" and reads the number after it, which Linux gives in kB:
// 51200 becomes 50. If the label never turns up, the stream has failed, the last read changes
// nothing and the result is 0.
double residentMegabytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Picks the first top-level widget whose dynamic type is `FormType`. The result of the search is
// dereferenced at once, so call this only when such a window already exists.
template <class FormType>
FormType& window() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto isIt = [](QWidget* widget) { return dynamic_cast<FormType*>(widget) != nullptr; };
    return static_cast<FormType&>(**std::ranges::find_if(windows, isIt));
}

// Divides each difference by the time that really passed between the readings, not by the planned
// span. Ten processor seconds within 40 s print as 25 %.
void report(const Sample& first, const Sample& last, Clock::duration longestGap) {
    const double seconds = Seconds{last.time - first.time}.count();
    std::cout.precision(4);
    std::cout << "  processor:  " << 100 * (last.processorSeconds - first.processorSeconds) / seconds
              << " % of one core\n"
              << "  resident:   " << first.residentMegabytes << " MB, then " << last.residentMegabytes
              << " MB\n"
              << "  game clock: " << (last.gameMinutes - first.gameMinutes) / seconds << " ticks a second\n"
              << "  each truck: " << (last.tripTicks - first.tripTicks) / seconds << " ticks a second\n"
              << "  an event waited at most " << 1000 * Seconds{longestGap - probeInterval}.count() << " ms\n";
}

// Plays a real game through its own windows: it prepares a player, picks them in the menu, fills
// the map's fleet and runs the event loop until the probe ends it. The lambdas refer to locals
// here, so the loop has to finish inside this function.
void measure(int trucks, std::string_view model) {
    const testing_support::ProgramFolder folder;
    if (const SavesFolder saves{folder.path()};
        !saves.createPlayerFolder("A") || !saves.writeFirstCompanyFile("A"))
        return;
    timers::Queue queue;
    Application application{queue, folder.path()};
    // This choice has to bring up the map, because the next line looks for its window.
    window<mainfrm>().Combo1.setListIndex(0);
    auto& map = window<Form1>();

    double tripTicks = 0;
    addTrucks(map.fleet, trucks, model);
    map.truckPanel.Combo1.setListIndex(0);
    // Wraps the handler already in place. The old one is copied into `tick` first, since the
    // assignment replaces it. `keepBusy` runs before it, so a parked truck can be sent out within
    // the same tick.
    map.fleet.onTripTick = [&, tick = map.fleet.onTripTick](Truck& truck) {
        keepBusy(truck);
        tick(truck);
        if (truck.isNamed()) ++tripTicks;
    };
    const auto sample = [&] {
        return Sample{Clock::now(), static_cast<double>(std::clock()) / CLOCKS_PER_SEC, residentMegabytes(),
                      60 * application.company.chas + application.company.minuta, tripTicks / trucks};
    };

    Sample first;
    Clock::time_point lastProbe;
    Clock::duration longestGap{};
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.callOnTimeout([&] {
        const auto now = Clock::now();
        // `exchange` stores this probe's time and hands back the previous one. A gap includes the
        // normal interval, which the report takes off: 130 ms between probes counts as 30 ms of
        // waiting.
        longestGap = std::max(longestGap, now - std::exchange(lastProbe, now));
        if (now - first.time >= measuredSpan) ui::Desktop::quit();
    });
    QTimer::singleShot(warmUp, &probe, [&] {
        first = sample();
        // Without this the first gap would be counted from the clock's epoch and would dwarf all
        // the others.
        lastProbe = first.time;
        probe.start(probeInterval);
    });
    ui::Desktop::run(queue);

    std::cout << trucks << " " << model << " trucks driving for " << measuredSpan.count() << " s\n";
    report(first, sample(), longestGap);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    const ui::Desktop desktop{argc, argv};
    if (argc != 3) return EXIT_FAILURE;
    game::measure(std::atoi(argv[1]), argv[2]);
}
