/*
 * Shows the selected truck and turns picks from the list into a new selection and clicks on
 * trailer pictures into a change of trailer. The fleet holds the selection; the panel reads it
 * afresh at each event and keeps no copy of the truck.
 */
#include "game/screen/truck_panel.h"

#include "game/model/garage.h"

namespace game {

TruckPanel::TruckPanel(ui::Form& form, Fleet& fleet, ui::Handler onSelected)
    : form_{form}, fleet_{fleet}, onSelected_{std::move(onSelected)} {
    Combo1.setColors(ui::blue, ui::buttonFace);
    for (const auto& [code, image] : trailerImages()) {
        image->setOnClick([this, trailer = code] { attachTrailer(fleet_.selected(), trailer); });
    }
    hide();
}

void TruckPanel::show(const Truck& truck) {
    const std::string model = truck.car();
    showTrailers(truck);
    setShown(true);
    ca.setCaption(model);
    ci.setCaption(truck.city());
    sos.setLevel(truck.Damage());
    // A model without a picture leaves the previous one in place.
    if (const ui::Picture picture = ImageList3(model); picture != ui::Picture{}) Image1.setPicture(picture);
}

void TruckPanel::hide() {
    // setShown leaves out these two pictures, because their visibility depends on the trailers the
    // truck has.
    setShown(false);
    Image3.hide();
    Image4.hide();
}

void TruckPanel::select() {
    // The list counts from 0 and the fleet from 1, so entry 0 selects truck 1. The selection must
    // change before onSelected_ runs, since that handler reads it from the fleet.
    fleet_.select(Combo1.ListIndex() + 1);
    onSelected_();
    const Truck& truck = fleet_.selected();
    if (truck.Damage() > 0 && truck.isNamed()) {
        show(truck);
    } else {
        hide();
    }
}

void TruckPanel::showTrailers(const Truck& truck) {
    for (const auto& [code, image] : trailerImages()) {
        if (truck.dlina() == code) Image1.setTop(image->place().top);
    }
    // priceP() encodes the trailers as a sum of their codes. For any other value both pictures
    // stay as they were.
    if (!isSumOfTrailers(truck.priceP())) return;
    Image3.setVisible(includesTrailer(truck.priceP(), roadTrain));
    Image4.setVisible(includesTrailer(truck.priceP(), carCarrier));
}

// The truck's picture and the single trailer's always come and go together.
void TruckPanel::setShown(bool shown) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{&Image2, &Image1, &ca, &ci, &sos, &Label4, &Label6}) {
        control->setVisible(shown);
    }
}

std::array<std::pair<Trailer, ui::Image*>, 3> TruckPanel::trailerImages() {
    return {{{singleTrailer, &Image2}, {roadTrain, &Image3}, {carCarrier, &Image4}}};
}

}  // namespace game
