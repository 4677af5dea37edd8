/*
 * Writes the company's figures into the panel's labels. Nothing here follows the company by
 * itself: after a change, the matching method must be called again for the panel to show it.
 */
#include "game/screen/company_panel.h"

#include "game/model/calendar.h"

namespace game {

void CompanyPanel::showCash(const Company& company) {
    dengi.setCaption(numberText(company.money));
    dolg.setCaption(numberText(company.kredit));
}

void CompanyPanel::showDate(const Company& company) {
    chis.setCaption(numberText(company.day));
    times.setCaption(numberText(company.chas) + ":" + numberText(company.minuta));
    mon.setCaption(monthName(company.mesjaz));
}

void CompanyPanel::showAge(const Company& company) {
    Label5.setCaption("Комапния существует " + numberText(company.god) + " месяцев");
}

}  // namespace game
