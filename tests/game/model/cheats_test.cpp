/*
 * Tests the cheat codes on a company and its trucks. Each code starts from the same company, and
 * the whole company is compared afterwards, so a change to a field that the code should leave
 * alone also fails.
 */
#include "game/model/cheats.h"

#include "tests/support/rules_test.h"

namespace game {
namespace {

using Cheats = RulesTest;

TEST_F(Cheats, EachCodeChangesOnlyItsShareOfTheCompany) {
    const std::string held{licenceHeld};
    // Every loan field is filled so that a reset shows: pesos-- sets the cash to 0, while
    // dough##;; adds 100000 to the 5. A trailing space or other case makes a code unknown.
    const Company before{.money = 5, .kredit = 70, .dkredit = 3, .mkredit = 4};
    const std::vector<std::pair<std::string_view, Company>> rows{
        {"pesos--", {.money = 0, .kredit = 70, .dkredit = 3, .mkredit = 4}},
        {"richking__%%", {.money = 1000000, .kredit = 70, .lic = held, .dkredit = 3, .mkredit = 4}},
        {"dough##;;", {.money = 100005, .kredit = 70, .dkredit = 3, .mkredit = 4}},
        {"zaymer--", {.money = 5}},
        {"getpermit!!%%", {.money = 5, .kredit = 70, .lic = held, .dkredit = 3, .mkredit = 4}},
        {"grant_MegaTruckBest", before},
        {"pesos-- ", before},
        {"PESOS--", before},
        {"", before},
    };
    for (const auto& [code, after] : rows) {
        company = before;
        applyCheat(code, company, fleet);
        EXPECT_EQ(company, after) << code;
    }
}

TEST_F(Cheats, TruckCodesReachEveryTruckButNotTheTemplate) {
    const Truck& working = addTruck(fleet);
    Truck& fired = addTruck(fleet);
    // A fired driver's truck is hidden but still belongs to the fleet, so the codes must reach it
    // too.
    fireDriver(fired);

    applyCheat("grant_MegaTruckBest", company, fleet);
    EXPECT_EQ(std::tuple(working.car(), fired.car(), fired.Damage()), std::tuple(topModel, topModel, 0));
    applyCheat("richking__%%", company, fleet);
    EXPECT_EQ(std::tuple(fired.priceP(), fired.dlina(), fired.Damage(), fired.Visible()),
              std::tuple(14, 10, 100, false));
    EXPECT_EQ(fleet.Gildern1(0).car(), "");
}

}  // namespace
}  // namespace game
