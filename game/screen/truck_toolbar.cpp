/*
 * Offers the commands for whichever truck is selected at the moment of the click, each after
 * checking that the truck is in a fit state. Buying, loads, trailers and trade-in open one of the
 * shared dialogs, while repair and firing ask a question and act at once.
 */
#include "game/screen/truck_toolbar.h"

#include "game/model/garage.h"
#include "game/screen/failure_notices.h"

namespace game {

// The handlers capture this before the members after Toolbar2 are initialised. They read those
// members only when a button is clicked, by which time construction is over.
TruckToolbar::TruckToolbar(const RunningGame& game, GameDialogs& dialogs, const SavesFolder& saves,
                           TruckPanel& panel)
    : Toolbar2{game.map,
               {10680, 600, 945, 435},
               ImageList1,
               {
                   {"plus", "Купить машину", [this] { dialogs_.shop.show(game_); }},
                   {"dray", "Загрузки", [this] { showOffers(); }},
                   {"helper", "Отремонтировать машину", [this] { offerRepair(); }},
                   {"happy", "Уволить водителя", [this] { offerFiring(); }},
                   {"pric", "Установить новый тип прицепа", [this] { showTrailers(); }},
                   {"car", "Продать и купить новую машину", [this] { showTradeIn(); }},
               }},
      game_{game},
      dialogs_{dialogs},
      saves_{saves},
      panel_{panel} {
    // Stays hidden until a clock tick finds the truck panel shown.
    Toolbar2.hide();
}

void TruckToolbar::showOffers() {
    if (!truck().isIdle()) return;
    // With this trailer the player picks the destination on the map first, so the offers stay
    // closed until the truck has a licence().
    if (truck().dlina() == roadTrain && truck().licence() == none) {
        return boxes_.tell(
            {"Нажмите на любой город на карте, чтобы установить маршрут грузоперевозок на этой машине",
             "Ошибка", ui::Icon::Information});
    }
    dialogs_.offers.show(game_);
}

void TruckToolbar::offerRepair() {
    if (!truck().isIdle() || truck().Damage() >= perfectCondition) return;
    // The shop closes even if the player then declines the repair.
    dialogs_.shop.unload();
    const TruckModel* const model = findModel(truck().car());
    // The price and the repair both need the model's record, so a truck of an unknown model is
    // left alone.
    if (!model) return;

    const std::string question =
        "Хотите вы отремонтировать " + truck().car() + "? Это стоит " + numberText(repairCost(truck(), *model));
    if (boxes_.ask({question, "Отремонтировать", ui::Icon::Information}))
        repair(game_.company, truck(), *model);
}

void TruckToolbar::offerFiring() {
    if (!truck().isAtBase()) return;
    if (boxes_.ask({"Вы хотите уволить " + truck().NickName() + "?", "Уыолить", ui::Icon::Question})) uvolit();
}

void TruckToolbar::uvolit() {
    fireDriver(truck());
    panel_.hide();
    // The entry is replaced, not removed, because its position in the list gives the truck's
    // number in the fleet.
    panel_.Combo1.setEntry(panel_.Combo1.ListIndex(), truck().listEntry);
    // Saved last, so that the file includes the firing. If saving fails, the player is told and
    // the driver stays fired.
    if (!saves_.save(game_.company, game_.fleet, SaveOrder::TrucksFirst)) reportFailedSave(boxes_);
}

void TruckToolbar::showTrailers() {
    if (truck().isAtBase() && truck().isNamed()) dialogs_.trailers.show(game_);
}

void TruckToolbar::showTradeIn() {
    // A truck whose condition has dropped to zero or below cannot be traded in, though it can
    // still open the trailer dialog.
    if (truck().isAtBase() && truck().isNamed() && truck().Damage() > 0) dialogs_.tradeIn.show(game_);
}

}  // namespace game
