#pragma once

#include "game/saves/saves_folder.h"
#include "game/screen/game_dialogs.h"
#include "platform/ui/toolbar.h"

namespace game {

/// The commands that concern the whole company.
class CompanyToolbar {
public:
    CompanyToolbar(const RunningGame& game, GameDialogs& dialogs, const SavesFolder& saves,
                   ui::Handler showHelp, ui::Handler endGame);

    ui::Toolbar Toolbar1;  ///< Their buttons, along the top edge.

private:
    void borrowOrRepay();
    void giveToCharity();
    void saveGame();
    void deleteGame();
    void leaveGame();

    RunningGame game_;
    GameDialogs& dialogs_;
    const SavesFolder& saves_;
    const ui::Boxes& boxes_ = game_.map.boxes();
    ui::Handler endGame_;
};

}  // namespace game
