#pragma once

#include "game/saves/saves_folder.h"
#include "game/screen/game_dialogs.h"
#include "game/screen/truck_panel.h"
#include "platform/ui/toolbar.h"

namespace game {

/// The commands for the selected truck. One whose truck is not ready for it does nothing and says nothing.
class TruckToolbar {
public:
    TruckToolbar(const RunningGame& game, GameDialogs& dialogs, const SavesFolder& saves, TruckPanel& panel);

    ui::Toolbar Toolbar2;  ///< Their buttons, beside the truck list.

private:
    void showOffers();
    void offerRepair();
    void offerFiring();
    /// Fires the selected truck's driver and saves the game.
    void uvolit();
    void showTrailers();
    void showTradeIn();

    Truck& truck() const { return game_.fleet.selected(); }

    RunningGame game_;
    GameDialogs& dialogs_;
    const SavesFolder& saves_;
    TruckPanel& panel_;
    const ui::Boxes& boxes_ = game_.map.boxes();
};

}  // namespace game
