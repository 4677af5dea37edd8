/*
 * Checks which loads a truck is offered and what its driver is paid. The fixture draws 18000
 * offers at a time and counts their destinations, so that chances can be compared with counts;
 * prices, categories and salaries are checked by exact values. The company's licence and the
 * truck's trailer and route sheet decide which cities can come up.
 */
#include "tests/support/rules_test.h"

namespace game {
namespace {

class Offers : public RulesTest {
protected:
    /// How often each destination comes up in 18000 draws.
    std::map<std::string_view, int> destinations() {
        // The keys are views, so the city names must outlive the temporary offer of each draw.
        std::map<std::string_view, int> counts;
        for (int i = 0; i < 18000; ++i) ++counts[drawOffer(dice, company, truck).value().destination];
        return counts;
    }

    Dice dice{[] { return 42U; }};  ///< Its clock stands still, the worst case for reseeding.
    Truck& truck = addTruck(fleet);
};

TEST_F(Offers, PriceAndCategoryFollowCityTrailerAndMonth) {
    struct Row {
        std::string_view city;
        int trailer, month, extra;
        Money price;
        std::string_view category;
    };
    // The extra is added unchanged: 85005 is 85000 and 5. The category changes between 25999 and
    // 30000 and again between 75999 and 80000.
    for (const Row& row : {Row{"Тверь", 0, 1, 0, 15000, "Товар низшей категории"},
                           {"Великий Новгород", 0, 1, 999, 25999, "Товар низшей категории"},
                           {"Тула", 0, 4, 0, 30000, "Товар средний"},
                           {"Львов", 0, 1, 999, 75999, "Товар средний"},
                           {"Казань", 4, 2, 0, 80000, "Товар высшей категории"},
                           {"Харьков", 0, 1, 5, 85005, "Товар высшей категории"},
                           {"ВАРШАВА", 10, 12, 999, 300999, "Машины"}}) {
        const Offer offer = offerTo(*findCity(row.city), row.trailer, row.month, row.extra);
        EXPECT_EQ(std::tuple(offer.price, offer.category), std::tuple(row.price, row.category));
    }
}

TEST_F(Offers, ForeignDrawsTurnIntoNizhnyNovgorodUntilTheLicenceIsHeld) {
    const auto atHome = destinations();
    EXPECT_EQ(atHome.size(), 9);
    // Each of the 18 cities is due 1000 draws. Nizhny Novgorod also takes those of the nine
    // foreign ones, which makes 10000.
    for (const auto& [city, count] : atHome)
        EXPECT_NEAR(count, city == "Нижний Новгород" ? 10000 : 1000, 200) << city;

    company.lic = licenceHeld;
    const auto anywhere = destinations();
    EXPECT_EQ(anywhere.size(), 18);
    for (const auto& [city, count] : anywhere) EXPECT_NEAR(count, 1000, 200) << city;
}

TEST_F(Offers, ARoadTrainGetsLoadsOnlyToItsOpenRouteSheetCity) {
    truck.setDlina(roadTrain);
    for (const char* sheet : {"none", "РИГА"}) {
        truck.setLicence(sheet);
        EXPECT_FALSE(drawOffer(dice, company, truck)) << sheet;
    }
    truck.setLicence("Казань");
    EXPECT_THAT(destinations(), ElementsAre(std::pair{"Казань", 18000}));
}

TEST_F(Offers, TheSalaryIsAFifthAtLeastAndIsRoundedWithTheCash) {
    const Offer offer{"Тула", 50000, ""};
    EXPECT_TRUE(isSalaryEnough(offer, 10000));
    // The salary is compared unrounded, or 9999.5 would pass as 10000.
    EXPECT_FALSE(isSalaryEnough(offer, 9999.5));

    company.money = 100;
    EXPECT_THROW(loadTruck(company, truck, offer, 1e12), RunTimeError);
    // The overflow is found before the truck is changed.
    EXPECT_TRUE(truck.isIdle());
    loadTruck(company, truck, offer, 0.5);
    EXPECT_EQ(company.money, 100);
    // 98.5 goes to the even 98, as 99.5 went to 100 before. loadTruck does not apply
    // isSalaryEnough, so pay this low is accepted.
    loadTruck(company, truck, offer, 1.5);
    EXPECT_EQ(company.money, 98);
}

}  // namespace
}  // namespace game
