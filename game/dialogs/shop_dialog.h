#pragma once

#include <deque>

#include "game/dialogs/running_game.h"
#include "game/model/truck_models.h"
#include "platform/ui/displays.h"

namespace game {

/// The truck shop: a click on a model's picture buys it.
class Form2 : public GameDialog {
public:
    explicit Form2(const RunningGame& game);

    std::deque<ui::Image> car;                     ///< The models' pictures, in the order of the model table.
    std::deque<ui::Label> Label1;                  ///< Their prices.
    std::deque<ui::Label> Label2;                  ///< Their names.
    ui::Label Label3 = horsepowerLabel(0, 360);    ///< The horsepower of the Mersedes.
    ui::Label Label4 = horsepowerLabel(1, 3120);   ///< That of the Kamaz.
    ui::Label Label5 = horsepowerLabel(2, 5760);   ///< That of the Scania.
    ui::Label Label6 = horsepowerLabel(3, 8400);   ///< That of the Volvo.
    ui::Label Label7 = horsepowerLabel(4, 10920);  ///< That of the Daf.

private:
    ui::Label horsepowerLabel(std::size_t model, int left);
    void buy(const TruckModel& model);
};

}  // namespace game
