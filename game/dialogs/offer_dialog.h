#pragma once

#include "game/dialogs/running_game.h"
#include "game/model/offers.h"
#include "platform/ui/displays.h"
#include "platform/ui/inputs.h"

namespace game {

/// The offer window: draws a load for the selected truck and loads it against the driver's salary.
class Form4 : public GameDialog {
    static constexpr ui::LabelStyle figureStyle{ui::red, Qt::AlignHCenter};
    static constexpr ui::LabelStyle categoryStyle{ui::blue, Qt::AlignHCenter};

public:
    explicit Form4(const RunningGame& game);

    ui::Label Label1{*this, {120, 120, 1455, 255}, "Город"};             ///< Names the destination.
    ui::Label cit{*this, {1800, 120, 2175, 255}, "", figureStyle};       ///< The destination.
    ui::Label Label2{*this, {120, 600, 1455, 255}, "Цена"};              ///< Names the price.
    ui::Label cen{*this, {1800, 600, 2175, 255}, "", figureStyle};       ///< The price.
    ui::Label Label3{*this, {120, 1080, 1455, 255}, "Водителю "};        ///< Names the salary.
    ui::TextBox Text1{*this, {1800, 1080, 2175, 360}, "0"};              ///< The salary.
    ui::Label Label5{*this, {120, 1560, 3855, 255}, "", categoryStyle};  ///< The category of the goods.
    /// Loads the offer.
    ui::Button Command1{*this, {120, 1920, 3855, 375}, "Загрузить", [this] { loadOffer(); }};
    /// Closes the window without loading.
    ui::Button Command2{*this, {120, 2400, 3855, 375}, "Отменить", [this] { returnToMap(); }};

private:
    void onLoad() override { zagruzka(); }

    /// Draws a new offer and shows it.
    void zagruzka();
    void loadOffer();
    void correctSalary();
    void sayNoLoads();

    std::optional<Offer> offer_;
    /// 1 once a double-click on `Label1` has let a double-click on `Text1` draw a new offer.
    std::int16_t povtor = 0;
    /// Replaces the offer every 20 seconds.
    timers::Timer Timer1{queue(), std::chrono::seconds{20}, [this] { handle([this] { zagruzka(); }); }};
};

}  // namespace game
