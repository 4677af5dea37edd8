#pragma once

#include "game/dialogs/running_game.h"
#include "platform/ui/inputs.h"

namespace game {

/// The report window: tells how the company stood when it was opened, and sells the international licence.
class Dialog : public GameDialog {
public:
    explicit Dialog(const RunningGame& game);

    /// Closes the window.
    ui::Button OKButton{*this, {4440, 120, 1455, 375}, "OK", [this] { returnToMap(); }};
    /// Sells the licence.
    ui::Button Command1{*this, {4440, 600, 1455, 375}, "Лицензия", [this] { sellLicence(); }};
    /// The report.
    ui::TextArea Text1{*this, {120, 120, 4215, 2655}, {.points = 8.25, .bold = true}};

private:
    void sellLicence();
};

}  // namespace game
