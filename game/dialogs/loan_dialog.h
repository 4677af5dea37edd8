#pragma once

#include "game/dialogs/running_game.h"
#include "platform/ui/displays.h"
#include "platform/ui/inputs.h"

namespace game {

/// The loan window: lends up to 150000 until a chosen day.
class Form3 : public GameDialog {
public:
    explicit Form3(const RunningGame& game);

    ui::Label Label1{*this, {120, 120, 1815, 255}, "Взять кредит на сумму"};  ///< Names the amount.
    ui::Label Label2{*this, {120, 600, 375, 255}, "до "};                     ///< Names the date.
    ui::Label Label3{*this, {120, 1080, 5535, 255}, "+80% за каждый месяц"};  ///< States the interest.
    ui::TextBox Text1{*this, {2040, 120, 1215, 285}};                         ///< The amount.
    ui::DropDownList Combo1{*this, {600, 600, 2175, 315}};                    ///< The month of repayment.
    ui::TextBox Text2{*this, {2880, 600, 375, 315}};                          ///< The day of repayment.
    /// Takes the loan.
    ui::Button Command1{*this, {3360, 120, 2295, 375}, "Взять кредит", [this] { borrow(); }};
    /// Closes the window without a loan.
    ui::Button Command2{*this, {3360, 600, 2295, 375}, "Отмена", [this] { returnToMap(); }};

private:
    std::optional<int> chosenMonth() const;
    void borrow();
};

}  // namespace game
