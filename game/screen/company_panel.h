#pragma once

#include "game/model/company.h"
#include "platform/ui/displays.h"
#include "platform/ui/shapes.h"

namespace game {

/// The top panel's background and its left part: the company's age, cash, loan and date.
class CompanyPanel {
    static constexpr ui::LabelStyle figureStyle{ui::windowText, Qt::AlignRight};
    static constexpr ui::LabelStyle debtStyle{ui::red, Qt::AlignRight};

    ui::Form& form_;

public:
    explicit CompanyPanel(ui::Form& form) : form_{form} {}

    void showCash(const Company& company);
    void showDate(const Company& company);
    void showAge(const Company& company);

    ui::Shape Shape1{
        form_, ui::Shape::Kind::Rectangle, {-120, 0, 15720, 2535}, ui::buttonFace};   ///< The panel.
    ui::Label Label5{form_, {120, 600, 4695, 375}, "Компания существует 0 месяцев"};  ///< The company's age.
    ui::Label Label1{form_, {120, 1080, 2535, 375}, "Наличность компании"};           ///< Names the cash.
    ui::Label dengi{form_, {2760, 1080, 2055, 375}, "0", figureStyle};                ///< The cash.
    ui::Label Label2{form_, {120, 1560, 2535, 375}, "Долги"};                         ///< Names the loan.
    ui::Label dolg{form_, {2760, 1560, 2055, 375}, "0", debtStyle};                   ///< The loan.
    ui::Label mon{form_, {120, 2040, 1695, 375}, "Январь"};                           ///< The month.
    ui::Label chis{form_, {1920, 2040, 735, 375}, "1", figureStyle};                  ///< The day.
    ui::Label times{form_, {2760, 2040, 2055, 375}, "0:0", figureStyle};              ///< The clock.
};

}  // namespace game
