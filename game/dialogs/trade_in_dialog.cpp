/*
 * Lists the truck models, shows the figures and picture of the chosen one, and on confirmation
 * gives that model to the selected truck. List positions double as indexes into the model table,
 * so both must keep the same order.
 */
#include "game/dialogs/trade_in_dialog.h"

#include "game/model/garage.h"
#include "game/pictures/pictures.h"

namespace game {

Form6::Form6(const RunningGame& game)
    : GameDialog{game, {.caption = "Купить машину", .size = {6255, 2175}, .font = ui::boldFont}} {
    for (const TruckModel& model : truckModels) Combo1.add(model.name);
}

// Null while nothing is chosen, which the list reports as a negative index; both callers check for
// it.
const TruckModel* Form6::chosenModel() const {
    return Combo1.ListIndex() < 0 ? nullptr : &truckModels.at(static_cast<std::size_t>(Combo1.ListIndex()));
}

void Form6::showChoice() {
    const TruckModel* const model = chosenModel();
    if (!model) return;
    Label3.setCaption(std::to_string(model->price));
    Label5.setCaption(model->horsepower);
    Image1.setPicture(ImageList3(model->name));
}

void Form6::buy() {
    const bool confirmed = boxes().ask({"Вы уверены?", "Купить машину?", ui::Icon::Question});
    const TruckModel* const model = chosenModel();
    if (!confirmed || !model) return;
    changeModel(game_.company, game_.fleet.selected(), *model);
    returnToMap();
}

}  // namespace game
