/*
 * Words the company's report and handles the licence purchase and donations.
 */
#include "game/model/office.h"

namespace game {

std::string companyReport(const Company& company) {
    std::string report = "начальник компании " + company.namer;
    report += "; компания существует " + numberText(company.god) + " месяцев";
    report += "; текущий месяц - " + numberText(company.mesjaz);
    report += "; всего машин - " + numberText(company.mashina);
    report += "; количество выполненых перевозок - " + numberText(company.perevozka);
    report += "; стоимость всех выполненых перевозок - " + numberText(company.sperevozka);
    report += "; кредит на сумму " + numberText(company.kredit);
    report += " до " + numberText(company.dkredit) + "  " + numberText(company.mkredit) + " месяца ";
    return report;
}

bool lacksLicence(const Company& company) {
    // Not the opposite of `holdsLicence`: a `lic` that matches neither text is neither held nor
    // lacking.
    return company.lic == noLicence;
}

Money licencePrice(const Company& company) {
    // From 55000 in January to 110000 in December.
    return 50000 + 5000 * company.mesjaz;
}

void buyLicence(Company& company) {
    company.lic = licenceHeld;
    decrease(company.money, licencePrice(company));
}

void donate(Company& company, std::string_view typedAmount) {
    const auto amount = parseNumber(typedAmount);
    // A negative amount would add to the cash, so it does nothing, like zero or a text that is no
    // number.
    if (amount && *amount > 0) decrease(company.money, *amount);
}

}  // namespace game
