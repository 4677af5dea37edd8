#pragma once

#include "game/dialogs/running_game.h"
#include "game/model/truck_models.h"
#include "platform/ui/displays.h"
#include "platform/ui/inputs.h"

namespace game {

/// The trade-in window: gives the selected truck a new model in exchange for its old one.
class Form6 : public GameDialog {
    static constexpr ui::LabelStyle figureStyle{.align = Qt::AlignRight};

public:
    explicit Form6(const RunningGame& game);

    ui::Label Label1{*this, {120, 120, 2055, 255}, "Марка машины"};                    ///< Names the list.
    ui::DropDownList Combo1{*this, {2280, 120, 2055, 360}, [this] { showChoice(); }};  ///< The models.
    ui::Label Label2{*this, {120, 600, 2055, 255}, "Цена"};                            ///< Names the price.
    ui::Label Label3{*this, {2280, 600, 2055, 255}, "60000", figureStyle};             ///< The price.
    ui::Label Label4{*this, {120, 1080, 2055, 255}, "Мощность"};                       ///< Names the power.
    ui::Label Label5{*this, {2280, 1080, 2055, 255}, "60000", figureStyle};            ///< The horsepower.
    ui::Image Image1{*this, {4440, 120, 1725, 1890}};                                  ///< The picture.
    ui::Button Command1{*this, {120, 1560, 4215, 375}, "К&упить", [this] { buy(); }};  ///< Buys the model.

private:
    const TruckModel* chosenModel() const;
    void showChoice();
    void buy();
};

}  // namespace game
