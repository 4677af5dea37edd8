#pragma once

#include <deque>

#include "game/pictures/pictures.h"
#include "game/saves/saves_folder.h"
#include "game/screen/map_window.h"
#include "platform/ui/displays.h"
#include "platform/ui/inputs.h"

namespace game {

/// The start menu: creates and opens games. It stays loaded for the whole run.
class mainfrm : public ui::Form {
public:
    /// What the menu asks of the program.
    class Host {
    public:
        /// While one is, no other may start: the two would share one map and its trucks.
        virtual bool isGameRunning() const = 0;
        /// Shows the map of a game of this company in place of the menu. It has no trucks yet.
        virtual Form1& startGame(const Company& company, component::ControlClass markerClass) = 0;
        virtual void showHelp() = 0;
        virtual void showAbout() = 0;
        virtual void quit() = 0;

    protected:
        ~Host() = default;
    };

    mainfrm(timers::Queue& queue, sys::Path programFolder, Host& host);

    ui::Image Image1{*this, {3000, -120, 8520, 4365}, menuPicture()};                ///< The picture.
    std::deque<ui::Label> Label1;                                                    ///< The menu items.
    ui::DropDownList Combo1{*this, {120, 1320, 2415, 360}, [this] { openGame(); }};  ///< The saved games.

private:
    void addItem(std::string_view caption, ui::Point place, ui::Handler action);
    void listSavedGames();
    void showSavedGames();
    void createGame();
    void openGame();
    std::optional<component::ControlClass> loadMarkersOrComplain();

    sys::Path programFolder_;
    SavesFolder saves_{programFolder_};
    Host& host_;
    std::vector<std::string> savedGames_;  ///< What `Combo1` lists.
};

}  // namespace game
