/*
 * Presses the company and truck toolbar keys in an open game and checks the boxes, forms, company
 * fields and saved files that result. The agree and typed settings answer the boxes, and takeBoxes
 * returns the boxes shown as kind|title|text. Truck keys act on the truck chosen with select. To
 * read back a save, a test presses closer and then calls openGame.
 */
#include "tests/support/window_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Toolbars = MapTest;

constexpr const char* failedSave = "error|Ошибка|Не удалось сохранить игру";

TEST_F(Toolbars, AnOutstandingLoanCanBeRepaidWhateverTheCash) {
    company.money = 1000;
    company.kredit = 5000;
    company.dkredit = company.mkredit = 3;
    const Company before = company;
    agree = false;
    pressCompanyKey("note");
    EXPECT_THAT(takeBoxes(), ElementsAre("question|Вы уже брали кредит|Вы уже брали кредит. Хотите вернуть?"));
    EXPECT_EQ(company, before);

    agree = true;
    pressCompanyKey("note");
    // The whole 5000 is taken from 1000, so the cash may go below zero.
    EXPECT_EQ(std::tuple(company.money, company.kredit, company.dkredit, company.mkredit),
              std::tuple(-4000, 0, 0, 0));
    EXPECT_FALSE(shown<Form3>());
}

TEST_F(Toolbars, ADonationIsAskedFor) {
    typed = "250";
    pressCompanyKey("blag");
    EXPECT_THAT(takeBoxes(),
                ElementsAre("input|Благотворительность|Сколько вы хотите вложить в благотворительность"));
    EXPECT_EQ(company.money, -250);
}

TEST_F(Toolbars, LeavingSavesNothingAndDeletingRemovesTheGame) {
    addTruck(fleet());
    pressCompanyKey("save");
    const auto saved = folder.contents();
    // An unsaved change: if closer saved, the folder would differ from the snapshot.
    company.money = 5;
    agree = false;
    pressCompanyKey("closer");
    pressCompanyKey("remove");
    EXPECT_THAT(takeBoxes(), ElementsAre("information|Игра сохранена|Игра сохранена",
                                         "question|Выход|Вы уверены?", "question|Удалить|Вы уверены?"));
    agree = true;
    pressCompanyKey("closer");
    EXPECT_EQ(folder.contents(), saved);

    openGame();
    pressCompanyKey("remove");
    EXPECT_TRUE(shown<mainfrm>() && !fs::exists(folder / "saves/Анна") && fs::is_empty(folder / "saves/names"));
}

TEST_F(Toolbars, FailuresToSaveOrDeleteAreReportedAndTheGameGoesOn) {
    addTruck(fleet());
    select(1);
    // fs::remove deletes a folder only when it is empty, so this must come before any save.
    // Without the folder, both saves and the deletion fail.
    fs::remove(folder / "saves/Анна");
    pressCompanyKey("save");
    pressTruckKey("happy");
    pressCompanyKey("remove");
    EXPECT_THAT(takeBoxes(), ElementsAre(failedSave, testing::_, failedSave, testing::_,
                                         "error|Ошибка|Не удалось удалить игру"));
    EXPECT_TRUE(shown<Form1>());
}

TEST_F(Toolbars, TruckKeysAnswerOnlyForATruckThatIsReadyForThem) {
    Truck& truck = addTruck(fleet());
    select(1);
    agree = false;
    // A key answers if it opens a box or a dialog. With agree false the questions are declined,
    // and unloading each dialog keeps it from being counted for the next key.
    const auto keysThatAnswer = [&] {
        std::string keys;
        for (const char* key : {"plus", "dray", "helper", "happy", "pric", "car"}) {
            pressTruckKey(key);
            auto* const dialog = shown<GameDialog>();
            if (!takeBoxes().empty() || dialog != nullptr) keys.append(key).append(" ");
            if (dialog) dialog->unload();
        }
        return keys;
    };
    // Helper is silent for a fresh truck, condition 0 silences car, a trip silences dray and
    // helper, being on a road leaves only plus, and a blank list entry leaves plus and happy.
    EXPECT_EQ(keysThatAnswer(), "plus dray happy pric car ");
    truck.setDamage(0);
    EXPECT_EQ(keysThatAnswer(), "plus dray helper happy pric ");
    truck.setDamage(50);
    truck.setIntrack(true);
    EXPECT_EQ(keysThatAnswer(), "plus happy pric car ");
    truck.setCity("МОСКВА - Тула");
    EXPECT_EQ(keysThatAnswer(), "plus ");
    truck.setCity(baseCity);
    truck.setIntrack(false);
    truck.listEntry.clear();
    EXPECT_EQ(keysThatAnswer(), "plus happy ");
}

TEST_F(Toolbars, ARoadTrainWithoutARouteSheetGetsAHint) {
    addTruck(fleet()).setDlina(roadTrain);
    select(1);
    pressTruckKey("dray");
    EXPECT_THAT(takeBoxes(), ElementsAre("information|Ошибка|Нажмите на любой город на карте, чтобы установить "
                                         "маршрут грузоперевозок на этой машине"));
    EXPECT_FALSE(shown<Form4>());
}

TEST_F(Toolbars, ARepairChargesWhatTheConditionLacksAndClosesTheShop) {
    Truck& truck = addTruck(fleet());
    select(1);
    // The cost is a price per missing point: Volvo lacks 50 at 800 each, Kamaz 80 at 500, Daf 7 at
    // 850. SuperMersedes costs nothing, and then neither a question nor a repair follows.
    for (const auto& [model, condition, cost] :
         {std::tuple{"Volvo", 50, 40000}, {"Kamaz", 20, 40000}, {"Daf", 93, 5950}, {"SuperMersedes", 50, 0}}) {
        company.money = 0;
        truck.setCar(model);
        truck.setDamage(condition);
        pressTruckKey("plus");
        pressTruckKey("helper");
        std::vector<std::string> questions;
        if (cost > 0) {
            questions.push_back(std::string{"information|Отремонтировать|Хотите вы отремонтировать "} + model +
                                "? Это стоит  " + std::to_string(cost));
        }
        EXPECT_EQ(takeBoxes(), questions);
        EXPECT_EQ(std::tuple(company.money, truck.Damage()), std::tuple(-cost, cost > 0 ? 100 : condition));
        EXPECT_FALSE(shown<Form2>());
    }
}

TEST_F(Toolbars, FiringBlanksTheEntryAndSavesWithoutAMessage) {
    for (const char* driver : {"А", "Б", "В"}) addTruck(fleet(), driver);
    company.money = 9;
    select(2);
    pressTruckKey("happy");
    wait(1s);
    EXPECT_THAT(takeBoxes(), ElementsAre("question|Уыолить|Вы хотите уволить Б?"));
    const ui::DropDownList& list = map().truckPanel.Combo1;
    // The fired driver's entry is blanked in place, so the index of the entry after it does not
    // shift.
    EXPECT_EQ(std::tuple(list.ListIndex(), list.itemText(1), list.itemText(2)), std::tuple(1, "", "В"));
    EXPECT_FALSE(map().truckPanel.isShown() || map().truckToolbar.Toolbar2.isVisible());

    pressCompanyKey("closer");
    openGame();
    // Money 9 was stored by the firing, as closer does not save. Loading closes the gap, so the
    // third truck becomes number 2.
    EXPECT_EQ(std::tuple(company.money, fleet().size(), fleet().Gildern1(2).NickName()), std::tuple(9, 2, "В"));
}

}  // namespace
}  // namespace game
