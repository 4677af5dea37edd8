#pragma once

#include <map>

#include "game/dialogs/running_game.h"
#include "game/model/trailers.h"
#include "platform/ui/displays.h"

namespace game {

/// The trailer window: a click on a picture buys that trailer for the selected truck.
class Form5 : public GameDialog {
public:
    explicit Form5(const RunningGame& game);

    std::map<Trailer, ui::Image> Image1;  ///< The trailers' pictures.
    std::map<Trailer, ui::Label> Label1;  ///< Their full prices; the tool tips show what is still due.

private:
    void offer(Trailer trailer, int top);
};

}  // namespace game
