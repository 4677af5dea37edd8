/*
 * Offers two trailers, each as a clickable picture with its list price below one another. The
 * amount due for the selected truck is shown as a tooltip on the price.
 */
#include "game/dialogs/trailer_dialog.h"

#include "game/model/garage.h"
#include "game/pictures/pictures.h"

namespace game {

Form5::Form5(const RunningGame& game)
    : GameDialog{game, {.caption = "Установка прицепа", .size = {5010, 1575}}} {
    offer(carCarrier, 120);
    offer(roadTrain, 840);
}

void Form5::offer(Trailer trailer, int top) {
    // `try_emplace` builds the widget inside the map, under its trailer, and would do nothing for
    // a trailer offered twice.
    Image1.try_emplace(trailer, *this, ui::Rect{120, top, 2850, 630}, trailerPicture(trailer));
    Label1.try_emplace(trailer, *this, ui::Rect{3120, top + 120, 1695, 255}, std::to_string(priceOf(trailer)),
                       ui::LabelStyle{.align = Qt::AlignHCenter});

    // The price is worked out once, for the truck that is selected when the window opens.
    const std::optional<Money> priceDue = trailerPriceDue(game_.fleet.selected(), trailer);
    // Without an amount due there is no tooltip, but a click still passes the empty value on to
    // `buyTrailer`.
    if (priceDue) Label1.at(trailer).setToolTip(QString::number(*priceDue));
    Image1.at(trailer).setOnClick([this, trailer, priceDue] {
        buyTrailer(game_.company, game_.fleet.selected(), trailer, priceDue);
        unload();
    });
}

}  // namespace game
