/*
 * Wires the panels, toolbars, clock and trucks of a running game to one company state. Each
 * trip-timer tick passes through the window to the trip engine, and the clock calls back into the
 * window for notices, display updates and the end of the game. Closing always ends in onUnload,
 * which stops the clock before it clears the trucks and dialogs and tells the program last.
 */
#include "game/screen/map_window.h"

#include "game/model/cheats.h"
#include "game/model/garage.h"
#include "game/screen/simulation/trip_engine.h"

namespace game {

namespace {

constexpr ui::Design design{.caption = "Form1",
                            .frame = ui::Frame::Maximised,
                            .size = {15360, 11520},
                            .background = {0, 128, 0},
                            .font = ui::boldFont};

}  // namespace

Form1::Form1(const Surroundings& program, component::ControlClass markerClass)
    : Form{program.queue, design},
      fleet{std::move(markerClass), program.queue},
      game_{*this, program.company, fleet, program.dice},
      onClosed_{program.onClosed},
      companyToolbar{game_, dialogs_, program.saves, program.showHelp, [this] { konec(); }},
      truckToolbar{game_, dialogs_, program.saves, truckPanel} {
    fleet.onAdded = [this](const Truck& truck) { truckPanel.Combo1.add(truck.listEntry); };
    fleet.onTripTick = [this](Truck& truck) { onTripTick(truck); };
    companyPanel.times.onDoubleClick = [this] { openCheatBox(); };
}

void Form1::konec() {
    // The right side is built first, so namer comes from the old state while all other members
    // return to their defaults.
    game_.company = {.namer = game_.company.namer};
    unload();
}

// The close command comes here too, but leaves the company state as it is.
void Form1::onUnload() {
    clock_.stop();
    truckPanel.Combo1.clear();
    fleet.clear();
    dialogs_.unloadAll();
    onClosed_();
}

void Form1::onMouseDown(float x, float y) {
    Truck& truck = fleet.selected();
    const City* const city = routeSheetOnOffer(game_.company, truck, x, y);
    if (!city) return;

    const std::string question = "Маршрутный лист стоит " + numberText(routeSheetPrice(*city)) + ".Купить?";
    if (!boxes().ask({question, "Маршрутный лист", ui::Icon::Question})) return;
    buyRouteSheet(game_.company, truck, *city);
    // The clock's refresh recolours only the circles, so the city's name must be recoloured here.
    roadMap.markRouteSheet(truck);
}

void Form1::announce(std::string_view text, std::string_view title) {
    boxes().tell({text, title, ui::Icon::Information});
}

void Form1::showCashAndLicence() {
    // The toolbar follows the panel only here, so after a selection it changes at the next clock
    // tick.
    truckToolbar.Toolbar2.setVisible(truckPanel.isShown());
    roadMap.showOpenCities(game_.company);
    companyPanel.showCash(game_.company);
}

void Form1::onTripTick(Truck& truck) {
    // Drawn before the step, so the panel shows the truck as it stood before this tick.
    if (&truck == &fleet.selected() && truck.isNamed()) truckPanel.show(truck);
    advanceTrip(game_.company, truck);
}

void Form1::openCheatBox() {
    applyCheat(boxes().input("Cheater! Matrix has you!", ""), game_.company, fleet);
}

}  // namespace game
