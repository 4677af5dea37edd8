/*
 * Plays up to 2000 random actions per seed through the windows and checks after each one that the
 * trucks are still in a possible state. act() picks a key, a click, a wait, a cheat text or a
 * dialog, and the loop reopens the game whenever the map has gone. Saving and reopening is one of
 * the actions and also ends the run; it compares company and trucks with copies taken before
 * closing. The choices come from one seeded generator, so that a failing run can be repeated.
 */
#include <random>

#include "tests/support/window_test.h"

namespace game {
namespace {

/// A player who does anything in any order and leaves dialogs open. The parameter is the seed.
class RandomPlay : public MapTest, public testing::WithParamInterface<unsigned> {
protected:
    // The range must be above zero. A plain remainder of mt19937 gives the same numbers with every
    // standard library, which uniform_int_distribution does not promise.
    int below(int range) { return static_cast<int>(random_() % static_cast<unsigned>(range)); }

    template <class Item>
    Item oneOf(std::initializer_list<Item> items) {
        return items.begin()[below(static_cast<int>(items.size()))];
    }

    void act() {
        // Prepares the answers for boxes the action may bring up: agree is no one time in eight,
        // and typed is the text for an input box.
        agree = below(8) != 0;
        typed = oneOf({"", "Иван", "иван", "a/b", "..", "truck~1", "Пётр", "none", "1000"});
        switch (below(16)) {
        case 0: return pressCompanyKey(oneOf({"note", "plan", "plus", "plus", "blag", "save", "help"}));
        case 1:
        case 2: return pressTruckKey(oneOf({"plus", "helper", "happy", "pric", "car"}));
        case 3:
        case 4: return pressTruckKey("dray");
        case 5:
        // max keeps below() from dividing by zero while the fleet is empty.
        case 6: return pick(map().truckPanel.Combo1, below(std::max(1, fleet().size())));
        case 7:
            return click(*oneOf<QWidget*>(
                {&map().truckPanel.Image2, &map().truckPanel.Image3, &map().truckPanel.Image4}));
        case 8: return click(map().roadMap.gorod[static_cast<std::size_t>(below(cities.size()))]);
        case 9: return cheat();
        case 10:
        case 11: return wait(oneOf({1ms, 100ms, 700ms, 5000ms}));
        // One action in 64 saves and reopens, which is about 31 times in a full run.
        case 12: return below(4) == 0 ? saveAndReopen() : wait(gameMinute);
        default: return useDialogs();
        }
    }

    static void checkTrucks() {
        fleet().forEachTruck([](const Truck& truck) {
            // The trailers a truck owns are added up: none, 4, 10, or 14 for both.
            EXPECT_THAT(truck.priceP(), testing::AnyOf(0, 4, 10, 14));
            if (!truck.Visible()) return;
            EXPECT_TRUE(truck.Left() >= 480 && truck.Left() <= 13320 && truck.Top() >= 2640 &&
                        truck.Top() <= 11160);
            EXPECT_TRUE(truck.intrack() || truck.standsOn(baza));
        });
    }

    void saveAndReopen() {
        pressCompanyKey("save");
        // The copies are taken after saving and before the game is read back into the same company
        // and fleet.
        const auto savedTrucks = trucksInPlay();
        const Company savedCompany = company;
        agree = true;
        if (below(2) == 0) {
            pressCompanyKey("closer");
        } else {
            map().close();
        }
        openGame();
        EXPECT_THAT(trucksInPlay(), testing::UnorderedElementsAreArray(savedTrucks));
        EXPECT_EQ(company, savedCompany);
    }

private:
    static std::vector<std::pair<std::string, SavedTruck>> trucksInPlay() {
        std::vector<std::pair<std::string, SavedTruck>> trucks;
        fleet().forEachTruck([&](const Truck& truck) {
            // A hidden truck does not come back from its file, so only visible ones can be
            // compared.
            if (truck.Visible()) trucks.emplace_back(truck.listEntry, SavedTruck::of(truck));
        });
        return trucks;
    }

    void cheat() {
        typed =
            oneOf({"dough##;;", "richking__%%", "grant_MegaTruckBest", "getpermit!!%%", "zaymer--", "pesos--"});
        doubleClick(map().companyPanel.times);
    }

    /// The dialog, if it is open and the player feels like using it now.
    template <class FormType>
    FormType* maybe() {
        return below(2) == 0 ? shown<FormType>() : nullptr;
    }

    void useDialogs() {
        if (auto* const shop = maybe<Form2>()) click(shop->car[static_cast<std::size_t>(below(5))]);
        if (auto* const trailers = maybe<Form5>()) click(trailers->Image1.at(oneOf({roadTrain, carCarrier})));
        if (auto* const report = maybe<Dialog>()) click(*oneOf({&report->Command1, &report->OKButton}));
        if (auto* const offers = maybe<Form4>()) {
            // 70000 covers a fifth even of 300999, the price of a load of cars to Warsaw, so that
            // deliveries do happen; the other two texts are too low and too large.
            type(offers->Text1, oneOf({"70000", "70000", "70000", "5", "9e99"}));
            click(below(8) == 0 ? offers->Command2 : offers->Command1);
        }
        if (auto* const tradeIn = maybe<Form6>()) {
            pick(tradeIn->Combo1, below(5));
            click(tradeIn->Command1);
        }
        if (auto* const loan = maybe<Form3>()) {
            pick(loan->Combo1, below(12));
            type(loan->Text1, oneOf({"150000", "-7.5", "x"}));
            type(loan->Text2, oneOf({"00", "31", ""}));
            click(loan->Command1);
        }
    }

    // googletest sets the parameter before it builds the fixture, so GetParam() is ready here.
    std::mt19937 random_{GetParam()};
};

TEST_P(RandomPlay, NoTruckIsLostCorruptedOrDrivenOffTheMap) {
    // The loop stops at the first failure, and the trace gives the number of the action that
    // caused it.
    for (int action = 0; action < 2000 && !HasFailure(); ++action) {
        SCOPED_TRACE(testing::Message() << "action " << action);
        if (company.money < 0 && below(20) != 0) company.money = 500000;  // Ruin stays possible, but rare.
        act();
        if (!shown<Form1>()) openGame();
        checkTrucks();
    }
    saveAndReopen();
    EXPECT_THAT(takeBoxes(), testing::Each(testing::Not(testing::HasSubstr("Не удалось"))));
    EXPECT_GT(company.perevozka, 0) << "the run never got as far as a delivery";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace game
