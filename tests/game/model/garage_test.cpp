/*
 * Tests the rules for buying trucks, trading them in, adding trailers and offering route sheets,
 * without windows. Prices show in the change of the company's cash, which may fall below zero. The
 * trailer test sets the truck twice, since its state may differ between the opening of the window
 * and the click.
 */
#include "game/saves/truck_file.h"
#include "tests/support/rules_test.h"

namespace game {
namespace {

using Garage = RulesTest;

TEST_F(Garage, ABoughtTruckIsParkedAtTheBaseWhateverTheCash) {
    company.money = 10000;
    buyTruck(company, fleet, *findModel("Kamaz"), "   ");
    // A blank name becomes Водитель, and the 50000 for a Kamaz turns 10000 into -40000.
    EXPECT_EQ(SavedTruck::of(fleet.Gildern1(1)), (SavedTruck{"Водитель", 8520, 6720, "МОСКВА", "none", 0, 0,
                                                             false, "none", 100, "Kamaz", true, 0}));
    EXPECT_EQ(std::tuple(company.money, company.mashina), std::tuple(-40000, 1));

    // At the lowest possible balance the charge fails, and it must do so before a truck is added.
    company.money = -mostMoney;
    EXPECT_THROW(buyTruck(company, fleet, truckModels[0], "Пётр"), RunTimeError);
    EXPECT_EQ(fleet.size(), 1);
}

TEST_F(Garage, ATradeInCreditsTheOldModelByItsCondition) {
    Truck& truck = addTruck(fleet);
    // The old model brings its price times its condition in percent. A Kamaz at 40 brings 20000
    // against 80000 for the Volvo, so 10000 becomes -50000. A condition of -2 costs a further
    // 1500, and a SuperMersedes brings nothing.
    for (const auto& [oldModel, condition, cash] : {std::tuple{"Kamaz", 40, -50000},
                                                    {"Volvo", 100, 10000},
                                                    {"SuperMersedes", 100, -70000},
                                                    {"Daf", 0, -70000},
                                                    {"Scania", -2, -71500}}) {
        company.money = 10000;
        truck.setCar(oldModel);
        truck.setDamage(condition);
        changeModel(company, truck, *findModel("Volvo"));
        EXPECT_EQ(std::tuple(company.money, truck.car(), truck.Damage()), std::tuple(cash, "Volvo", 100));
    }
}

TEST_F(Garage, ATrailerIsSoldAtThePriceOfOneTruckOnlyToATruckThatLacksIt) {
    struct Row {
        std::int16_t ownedAtOpening, ownedAtClick;
        Trailer trailer;
        Money charge;
        int ownedAfter;
    };
    Truck& truck = addTruck(fleet);
    for (const Row& row : {Row{0, 0, roadTrain, 40000, 4},
                           {4, 4, carCarrier, 100000, 14},
                           {14, 14, carCarrier, 0, 14},
                           {0, 4, roadTrain, 0, 4},
                           {0, 8, carCarrier, 0, 8},
                           {10, 0, carCarrier, 0, 0},
                           {8, 0, roadTrain, 0, 4}}) {
        company.money = 0;
        truck.setPriceP(row.ownedAtOpening);
        // The price is fixed here, but the truck is looked at again on buying: one that has come
        // to own the trailer since is not charged.
        const auto priceDue = trailerPriceDue(truck, row.trailer);
        truck.setPriceP(row.ownedAtClick);
        buyTrailer(company, truck, row.trailer, priceDue);
        EXPECT_EQ(std::tuple(-company.money, truck.priceP(), truck.dlina()),
                  std::tuple(row.charge, row.ownedAfter, 0));
    }
}

TEST_F(Garage, ARouteSheetIsOfferedOnlyForAPressOnAnOpenCityThatTheRoadTrainLacks) {
    Truck& truck = addTruck(fleet);
    const auto priceAt = [&](float x, float y) {
        const City* const city = routeSheetOnOffer(company, truck, x, y);
        return city ? routeSheetPrice(*city) : 0;
    };
    EXPECT_EQ(priceAt(13200, 6600), 0) << "no road train";

    truck.setDlina(roadTrain);
    truck.setLicence("Курск");
    EXPECT_EQ(priceAt(13200, 6600), 3000) << "a corner of Kazan";
    // Both edges belong to the city, so 13455 still hits and 13456 misses.
    EXPECT_EQ(priceAt(13455, 6855), 3000) << "the opposite corner";
    EXPECT_EQ(priceAt(13456, 6855), 0) << "just beside it";
    EXPECT_EQ(priceAt(8500, 6700), 0) << "Moscow";
    EXPECT_EQ(priceAt(8500, 10100), 0) << "its own city";
    EXPECT_EQ(priceAt(500, 9900), 0) << "Warsaw, closed";

    company.lic = licenceHeld;
    EXPECT_EQ(priceAt(500, 9900), 14000);
    EXPECT_EQ(priceAt(10000, 11100), 18000);
    // A city text with two names means a truck on its way, which gets no offer even with the
    // licence.
    truck.setCity("МОСКВА - Курск");
    EXPECT_EQ(priceAt(500, 9900), 0) << "on the road";
}

}  // namespace
}  // namespace game
