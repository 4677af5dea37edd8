#pragma once

#include "game/model/dice.h"
#include "game/model/fleet.h"
#include "platform/ui/form.h"

namespace game {

/// What a dialog or a command acts on. None of them keeps a truck: each takes the one that is selected at
/// the moment of its action.
struct RunningGame {
    ui::Form& map;  ///< The map window.
    Company& company;
    Fleet& fleet;
    Dice& dice;
};

/// A modeless dialog over the map. The clock and the trips go on while it is open.
class GameDialog : public ui::Form {
protected:
    GameDialog(const RunningGame& game, const ui::Design& design) : Form{game.map, design}, game_{game} {}

    void returnToMap() {
        unload();
        game_.map.present();
    }

    RunningGame game_;
};

}  // namespace game
