#pragma once

#include "game/model/fleet.h"
#include "game/pictures/pictures.h"
#include "platform/ui/displays.h"
#include "platform/ui/inputs.h"

namespace game {

/// The top panel's right part: the truck list, and the selected truck's model, road, condition and trailers.
class TruckPanel {
    static constexpr ui::LabelStyle valueStyle{.align = Qt::AlignRight};

    ui::Form& form_;

public:
    /// `onSelected` runs after each pick from the list.
    TruckPanel(ui::Form& form, Fleet& fleet, ui::Handler onSelected);

    /// Shows the truck as it is now.
    void show(const Truck& truck);
    void hide();
    bool isShown() const { return !ci.isHidden(); }

    ui::Label Label3{form_, {5160, 600, 2535, 375}, "Водитель"};                   ///< Names the list.
    ui::DropDownList Combo1{form_, {7800, 600, 2655, 360}, [this] { select(); }};  ///< The truck list.
    ui::Label Label4{form_, {5160, 1080, 2535, 375}, "Машина"};                    ///< Names the model.
    ui::Label ca{form_, {7800, 1080, 2655, 375}, "", valueStyle};                  ///< The model.
    ui::Label Label6{form_, {5160, 1560, 2535, 375}, "Город"};                     ///< Names the place.
    ui::Label ci{form_, {6360, 1560, 4095, 375}, "", valueStyle};                  ///< The city or road.
    ui::ProgressBar sos{form_, {5160, 2040, 6495, 375}};                           ///< The condition.
    ui::Image Image1{form_, {11640, 600, 645, 690}};  ///< The truck, level with its attached trailer.
    ui::Image Image2{form_, {12360, 600, 2685, 495}, trailerPicture(singleTrailer)};  ///< The single trailer.
    ui::Image Image4{form_, {12360, 1200, 2730, 495}, trailerPicture(carCarrier)};    ///< The car carrier.
    ui::Image Image3{form_, {12360, 1680, 2730, 510}, trailerPicture(roadTrain)};     ///< The road train.

private:
    void select();
    void showTrailers(const Truck& truck);
    void setShown(bool shown);
    std::array<std::pair<Trailer, ui::Image*>, 3> trailerImages();

    Fleet& fleet_;
    ui::Handler onSelected_;
};

}  // namespace game
