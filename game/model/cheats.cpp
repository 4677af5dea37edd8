/*
 * Looks a typed text up in a table and runs the effect beside it on the company and its trucks.
 */
#include "game/model/cheats.h"

#include "game/model/trailers.h"
#include "game/model/truck_models.h"

namespace game {

namespace {

// All effects take both parameters, needed or not, so that one function pointer type fits the
// whole table.
void zeroCash(Company& company, Fleet&) {
    company.money = 0;
}

void makeRich(Company& company, Fleet& fleet) {
    // The cash is set, not added to: a company with 1500000 drops to 1000000.
    company.money = 1000000;
    company.lic = licenceHeld;
    fleet.forEachTruck([](Truck& truck) {
        truck.setCar(topModel);
        truck.setPriceP(bothExtraTrailers);
        truck.setDlina(carCarrier);
        truck.setDamage(perfectCondition);
    });
}

void addCash(Company& company, Fleet&) {
    // If the sum does not fit, the cash stays as it was and the running handler ends.
    increase(company.money, 100000);
}

void clearLoan(Company& company, Fleet&) {
    company.kredit = 0;
    company.dkredit = 0;
    company.mkredit = 0;
}

void giveTopModel(Company&, Fleet& fleet) {
    fleet.forEachTruck([](Truck& truck) { truck.setCar(topModel); });
}

void giveLicence(Company& company, Fleet&) {
    company.lic = licenceHeld;
}

struct Cheat {
    std::string_view code;
    void (*effect)(Company&, Fleet&);
};

constexpr std::array<Cheat, 6> cheats{{
    {"pesos--", zeroCash},
    {"richking__%%", makeRich},
    {"dough##;;", addCash},
    {"zaymer--", clearLoan},
    {"grant_MegaTruckBest", giveTopModel},
    {"getpermit!!%%", giveLicence},
}};

}  // namespace

void applyCheat(std::string_view text, Company& company, Fleet& fleet) {
    const auto* const cheat = std::ranges::find(cheats, text, &Cheat::code);
    if (cheat != cheats.end()) cheat->effect(company, fleet);
}

}  // namespace game
