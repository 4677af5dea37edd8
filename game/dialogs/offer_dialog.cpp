/*
 * Draws an offer, shows it and loads it onto the selected truck if the salary is enough. `offer_`
 * links the steps: the draw on opening, the timer and the double-clicks replace it, and
 * `loadOffer` uses whatever it holds at the click.
 */
#include "game/dialogs/offer_dialog.h"

namespace game {

Form4::Form4(const RunningGame& game)
    : GameDialog{game, {.caption = "Загрузки", .size = {4095, 2895}, .closable = false, .font = ui::boldFont}} {
    Text1.setTextColor(ui::red);
    Text1.setFrame(false);
    Text1.selectAll();
    Text1.onChange = [this] { correctSalary(); };
    Label1.onDoubleClick = [this] { povtor = 1; };
    Text1.onDoubleClick = [this] {
        if (povtor == 1) zagruzka();
    };
    stayInFront();
}

void Form4::zagruzka() {
    // Cleared first, so a draw that yields nothing leaves no old offer to be loaded.
    offer_.reset();
    handlers::attempt([this] { offer_ = drawOffer(game_.dice, game_.company, game_.fleet.selected()); });
    cit.setCaption(offer_ ? offer_->destination : "");
    cen.setCaption(offer_ ? numberText(offer_->price) : "");
    Label5.setCaption(offer_ ? offer_->category : "Товар категории");
    if (!offer_) sayNoLoads();
}

void Form4::loadOffer() {
    Truck& truck = game_.fleet.selected();
    // Tested again here because the selection, or the truck's state, may have changed since the
    // draw.
    if (!offer_ || !truck.isIdle()) return sayNoLoads();

    const double salary = parseNumber(Text1.contents()).value_or(0);
    if (!isSalaryEnough(*offer_, salary)) {
        constexpr std::string_view refusal = "Слишком маленькая зарплата водителю";
        return boxes().tell({refusal, refusal, ui::Icon::Information});
    }
    loadTruck(game_.company, truck, *offer_, salary);
    returnToMap();
}

// Text that is no number, such as an emptied box, becomes "0".
void Form4::correctSalary() {
    if (parseNumber(Text1.contents())) return;
    Text1.correct("0");
    Text1.selectAll();  // The next digit replaces the zero.
}

void Form4::sayNoLoads() {
    boxes().tell({"Нет загрузок для данной машины", "Нет загрузок", ui::Icon::Error});
}

}  // namespace game
