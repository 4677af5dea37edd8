#pragma once

#include "game/dialogs/about_dialog.h"
#include "game/dialogs/help_dialog.h"
#include "game/menu/start_menu.h"
#include "game/screen/map_window.h"

namespace game {

/// The program: owns all that outlives a game, and shows either the menu or the map.
class Application final : private mainfrm::Host {
public:
    /// Shows the menu.
    Application(timers::Queue& queue, sys::Path programFolder, Dice dice = Dice{});

    Company company;

private:
    bool isGameRunning() const override { return map_.isLoaded(); }
    Form1& startGame(const Company& state, component::ControlClass markerClass) override;
    void showHelp() override;
    void showAbout() override;
    void quit() override;

    timers::Queue& queue_;
    sys::Path programFolder_;
    SavesFolder saves_{programFolder_};
    Dice dice_;

    mainfrm menu_{queue_, programFolder_, *this};
    ui::FormSlot<Form1> map_;
    ui::FormSlot<Dialog1> help_;
    ui::FormSlot<frmAbout> about_;
};

}  // namespace game
