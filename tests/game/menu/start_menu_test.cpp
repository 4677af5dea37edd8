/*
 * Tests the start menu on a real folder of saves: creating a game, listing and opening saved ones,
 * and refusing what cannot be done. Most checks compare the folder's contents before and after,
 * along with the boxes shown, so that a refused action is seen to leave no trace. SavedGames
 * prepares two saved games for the tests that open them.
 */
#include "tests/support/window_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using StartMenu = WindowTest;

constexpr const char* nameBox = "input|Введите ваше имя|Введите ваше имя:";

TEST_F(StartMenu, ANewGameWritesItsFirstFileAndReplacesTheMenu) {
    createGame("  Анна ");
    EXPECT_THAT(takeBoxes(), ElementsAre(nameBox));
    EXPECT_EQ(folder.read("saves/names/Анна"),
              "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n"
              "international-haulage-licence:not-granted-for-now.\r\n");
    // The company's figures lie in saves/names, while this folder is for the trucks and a new game
    // has none.
    EXPECT_TRUE(fs::is_empty(folder / "saves/Анна"));
    EXPECT_TRUE(shown<Form1>() && !shown<mainfrm>());
}

TEST_F(StartMenu, ATakenRefusedOrCancelledNameChangesNothing) {
    fs::create_directory(folder / "saves/taken");
    const auto before = folder.contents();
    // A name must serve as one visible entry directly in saves, so separators, leading dots and
    // blanks are refused. The word names is already the folder of company files, and 300
    // characters exceed the usual limit of 255 bytes for a file name.
    for (const std::string& name : std::vector<std::string>{"taken", "   ", "a/b", "a\\b", "../x", "..", ".",
                                                            ".x", "names", std::string(300, 'x')}) {
        createGame(name);
        EXPECT_THAT(takeBoxes(), ElementsAre(nameBox)) << name;
    }
    agree = false;
    createGame("cancelled");
    EXPECT_EQ(folder.contents(), before);
}

TEST_F(StartMenu, TheSavesFoldersAreNeverCreated) {
    fs::remove_all(folder / "saves");
    // Without saves no game starts. With saves but no names folder, the second attempt starts one
    // and reports that it could not be saved.
    createGame();
    EXPECT_FALSE(shown<Form1>() || fs::exists(folder / "saves"));

    fs::create_directory(folder / "saves");
    createGame();
    EXPECT_THAT(takeBoxes(), ElementsAre(nameBox, nameBox, "error|Ошибка|Не удалось сохранить игру"));
    EXPECT_TRUE(shown<Form1>() && !fs::exists(folder / "saves/names"));
}

TEST_F(StartMenu, WithoutTheLibraryThePlayerStaysAtTheMenu) {
    constexpr const char* complaint =
        "error|Ошибка|Не удалось загрузить библиотеку KRELVIN. Запустите setup.bat";
    // This game is saved so that openGame below has something to open.
    createGame();
    pressCompanyKey("closer");
    takeBoxes();
    for (const char* needed : {"KRELVIN.so", "registry.ini"}) {
        // Either file missing stops both creating and opening, hence two complaints a round.
        // Moving it back lets the next round test the other file alone.
        fs::rename(folder / needed, folder / "away");
        createGame("Борис");
        openGame();
        EXPECT_THAT(takeBoxes(), ElementsAre(nameBox, complaint, complaint));
        EXPECT_FALSE(shown<Form1>() || fs::exists(folder / "saves/Борис"));
        fs::rename(folder / "away", folder / needed);
    }
}

TEST_F(StartMenu, TheListHoldsEachVisibleEntryOnceAndHidesOnAnyOtherClick) {
    for (const char* name : {"saves/b", "saves/.hidden"}) fs::create_directory(folder / name);
    folder.write("saves/a", "");
    const ui::DropDownList& list = window<mainfrm>().Combo1;
    EXPECT_FALSE(list.isVisible());
    clickMenuItem("Открыть игру");
    // A second click must not list the entries again. The plain file a is listed like the folder
    // b, and .hidden is left out.
    clickMenuItem("Открыть игру");
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(std::tuple(list.count(), list.itemText(0), list.itemText(1), list.ListIndex()),
              std::tuple(2, "a", "b", -1));
    clickMenuItem("Помощь");
    EXPECT_FALSE(list.isVisible());
}

TEST_F(StartMenu, AnItemIsPurpleWhileHeldAndTheCloseCommandIsIgnored) {
    auto& menu = window<mainfrm>();
    ui::Label& item = menu.Label1[2];
    QTest::mousePress(menu.windowHandle(), Qt::RightButton, {}, middleOf(item));
    EXPECT_EQ(colorOf(item), ui::Color(128, 0, 128));
    QTest::mouseRelease(menu.windowHandle(), Qt::RightButton, {}, QPoint{400, 200});
    EXPECT_EQ(colorOf(item), ui::navy);
    EXPECT_FALSE(shown<Dialog1>()) << "a release beside the item is no click";
    EXPECT_FALSE(menu.close());

    // Hiding the menu ends the hold, so the release that follows must neither act as a click nor
    // leave the item purple.
    QTest::mousePress(&item, Qt::LeftButton);
    menu.hide();
    QTest::mouseRelease(&item, Qt::LeftButton);
    EXPECT_EQ(colorOf(item), ui::navy) << "an item that is hidden is held no longer";
    EXPECT_FALSE(shown<Dialog1>());
}

/// The menu, with two saved games of two trucks each.
class SavedGames : public WindowTest {
protected:
    SavedGames() {
        for (const char* player : {"Борис", "Анна"}) {
            createGame(player);
            company.money = 123;
            addTruck(fleet(), "Пётр");
            addTruck(fleet(), "Иван");
            pressCompanyKey("save");
            pressCompanyKey("closer");
        }
    }

    mainfrm& menu = window<mainfrm>();
};

TEST_F(SavedGames, OnlyTheShownListOpensAGame) {
    clickMenuItem("Открыть игру");
    QTest::keyClick(menu.windowHandle(), Qt::Key_Tab);
    // The first press opens Анна, the first entry. The second arrives at the hidden list and must
    // not go on to Борис.
    for (int press = 0; press < 2; ++press) QTest::keyClick(&menu.Combo1, Qt::Key_Down);
    EXPECT_EQ(std::tuple(company.namer, fleet().size()), std::tuple("Анна", 2));

    pressCompanyKey("closer");
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(menu.windowHandle(), key);
        ASSERT_FALSE(shown<Form1>());
    }
}

TEST_F(SavedGames, NoGameStartsInsideARunningOne) {
    openGame("Анна");
    const auto before = folder.contents();
    // The menu is brought back over the running game to show that it then neither opens nor
    // creates one.
    menu.present();
    openGame("Борис");
    menu.present();
    createGame("Вера");
    EXPECT_EQ(std::tuple(company.namer, fleet().size()), std::tuple("Анна", 2));
    EXPECT_EQ(folder.contents(), before);
}

TEST_F(SavedGames, ADamagedGameIsNamedAndAnotherOneOpensAfterIt) {
    folder.write("saves/Борис/Пётр", "torn");
    // Without its leading space this name would mean the parent folder, so opening it must fail
    // and touch nothing.
    fs::create_directory(folder / "saves/ ..");
    const auto before = folder.contents();
    takeBoxes();

    openGame("Борис");
    openGame(" ..");
    EXPECT_THAT(takeBoxes(), ElementsAre("error|Ошибка|Не удалось открыть игру: Пётр",
                                         "error|Ошибка|Не удалось открыть игру: .."));
    // Nothing of the game that failed halfway may stay behind.
    EXPECT_EQ(company, Company{.namer = "Анна"});
    EXPECT_EQ(folder.contents(), before);

    openGame("Анна");
    const ui::DropDownList& list = map().truckPanel.Combo1;
    // The trucks were added as Пётр, Иван and come back in order of name, with none selected.
    EXPECT_EQ(std::tuple(company.money, list.itemText(0), list.itemText(1), list.ListIndex()),
              std::tuple(123, "Иван", "Пётр", -1));
}

}  // namespace
}  // namespace game
