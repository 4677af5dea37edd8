#pragma once

#include "game/screen/company_panel.h"
#include "game/screen/company_toolbar.h"
#include "game/screen/road_map.h"
#include "game/screen/simulation/game_clock.h"
#include "game/screen/truck_panel.h"
#include "game/screen/truck_toolbar.h"
#include "platform/ui/control_layer.h"

namespace game {

/// The map window: the screen of a running game. It owns the trucks, the clock and the game's dialogs.
class Form1 : public ui::Form, private GameClock::View {
public:
    /// What outlives a game and is lent to it by the program.
    struct Surroundings {
        timers::Queue& queue;
        Company& company;
        Dice& dice;
        const SavesFolder& saves;
        ui::Handler showHelp;
        ui::Handler onClosed;
    };

    Form1(const Surroundings& program, component::ControlClass markerClass);

    /// Ends the game without saving: resets the company but for the player's name, and closes the window.
    void konec();

    Fleet fleet;

private:
    void onUnload() override;
    void onMouseDown(float x, float y) override;

    void announce(std::string_view text, std::string_view title) override;
    void showCashAndLicence() override;
    void showDate() override { companyPanel.showDate(game_.company); }
    void showAge() override { companyPanel.showAge(game_.company); }
    void gameOver() override { konec(); }

    void onTripTick(Truck& truck);
    void openCheatBox();

    RunningGame game_;
    GameDialogs dialogs_;
    GameClock clock_{game_.company, fleet, *this, queue()};
    ui::Handler onClosed_;

public:
    // From the back to the front.
    CompanyPanel companyPanel{*this};
    RoadMap roadMap{*this};
    TruckPanel truckPanel{*this, fleet, [this] { roadMap.markRouteSheet(fleet.selected()); }};
    CompanyToolbar companyToolbar;
    TruckToolbar truckToolbar;
    ui::ControlLayer markers{*this, fleet.markers(), [this](int n) { truckPanel.Combo1.setListIndex(n - 1); }};
};

}  // namespace game
