/*
 * Checks how a game is written to a folder and read back. The company is one file in saves/names,
 * and each truck is one file in the player's own folder, which the fixture creates before a test
 * saves. A typical test saves, changes something on disk or in the fleet, reads again and compares
 * the roster or the folder's contents. Saves that must fail or die run in a child process of
 * EXPECT_EXIT, whose limits, signals and memory do not reach the test.
 */
#include "game/saves/saves_folder.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "game/screen/simulation/trip_engine.h"
#include "platform/system/text.h"
#include "tests/support/rules_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using sys::Lines;
using testing::ExitedWithCode;
using testing::UnorderedElementsAreArray;

constexpr const char* companyFile = "saves/names/Анна";
constexpr const char* truckFile = "saves/Анна/Иван";

class Saves : public RulesTest {
protected:
    Saves() { EXPECT_TRUE(saves.createPlayerFolder("Анна")); }

    bool save(SaveOrder order = SaveOrder::CompanyFirst) { return saves.save(company, fleet, order); }

    void reopen() {
        // std::get throws if the reading names a file at fault, so an unreadable game ends the
        // test here.
        const auto saved = std::get<SavedGame>(saves.read("Анна"));
        company = saved.company;
        fleet.clear();
        saved.restoreTrucksTo(fleet);
    }

    void saveAndReopen() {
        ASSERT_TRUE(save());
        reopen();
    }

    /// The name of the file that keeps the game from opening; empty if it opens.
    std::string faultOf(const std::string& player) const {
        const auto reading = saves.read(player);
        return std::holds_alternative<FileAtFault>(reading) ? std::get<FileAtFault>(reading).name : "";
    }

    /// The list entries, each with its truck's condition, which these tests use to tell trucks apart.
    Lines roster() {
        Lines entries;
        fleet.forEachTruck(
            [&](const Truck& truck) { entries.push_back(truck.listEntry + numberText(truck.Damage())); });
        return entries;
    }

    Lines truckFiles() const { return sys::listEntries(folder / "saves/Анна").value(); }

    SavesFolder saves{folder.path()};
};

TEST_F(Saves, TheFilesMatchTheirFormatByteForByte) {
    company = {-4200, 80000, 3, 4, 100000, 9, 5, 14, 3, std::string{licenceHeld}, 20, 6, 2, "Анна"};
    const SavedTruck onTrip{"Иван", 8000, 6200, "МОСКВА - Тверь", "Тверь", 55123, 4, true, "Тула", 97,
                            "Daf",  true, 14};
    onTrip.restoreTo(addTruck(fleet));
    fireDriver(addTruck(fleet, "Bob"));
    const Company saved = company;
    saveAndReopen();

    // Each value has its own line ending in CR LF, and god comes first although it is nearly last
    // in the struct. The player's name is not among them, since the file's name supplies it.
    EXPECT_EQ(folder.read(companyFile),
              " 2\r\n-4200\r\n 80000\r\n 20\r\n 6\r\n 9\r\n 5\r\n 14\r\n 3\r\n 4\r\n 100000\r\n 3\r\n"
              "international-haulage-licence:granted-until-month-ends\r\n");
    // Texts are stored in Windows-1251. Five numbers carry an addend: 1357 on both coordinates,
    // then 2468, 31 and 417, so 8000 becomes 9357 and 97 becomes 514. The last number, 14, is
    // stored as it is.
    EXPECT_EQ(
        folder.read(truckFile),
        "\xC8\xE2\xE0\xED\r\n 9357\r\n 7557\r\n\xCC\xCE\xD1\xCA\xC2\xC0 - \xD2\xE2\xE5\xF0\xFC\r\n"
        "\xD2\xE2\xE5\xF0\xFC\r\n 57591\r\n 35\r\nTrue\r\n\xD2\xF3\xEB\xE0\r\n 514\r\nDaf\r\nTrue\r\n 14\r\n");
    EXPECT_EQ(folder.read("saves/Анна/Bob"),
              "Bob\r\n 1357\r\n 8077\r\n\xCC\xCE\xD1\xCA\xC2\xC0\r\nnone\r\n 2468\r\n 31\r\nFalse\r\nnone\r\n"
              " 417\r\nKamaz\r\nFalse\r\n 0\r\n");
    EXPECT_EQ(company, saved);
    ASSERT_EQ(fleet.size(), 1);
    EXPECT_EQ(SavedTruck::of(fleet.Gildern1(1)), onTrip);
}

TEST_F(Saves, ATripSavedByAnotherProcessIsFinishedAndPaidOnce) {
    const auto drive = [&](int ticks) {
        while (ticks-- > 0) advanceTrip(company, fleet.Gildern1(1));
    };
    // The trip is over after 1921 ticks, so the parent drives those the child has not. 0 saves
    // before the first tick, 961 about halfway.
    for (const int ticksBeforeSaving : {0, 500, 961, 1500}) {
        // The child's company and fleet vanish with it, so what reopen() finds comes from the
        // files alone. A failed save is reported as exit code 1.
        EXPECT_EXIT(
            {
                company = Company::foundedBy("Анна");
                fleet.clear();
                send(addTruck(fleet), "Тверь");
                drive(ticksBeforeSaving);
                _exit(save() ? 0 : 1);
            },
            ExitedWithCode(0), "");
        reopen();
        drive(1921 - ticksBeforeSaving);
        EXPECT_TRUE(fleet.Gildern1(1).isIdle());
        EXPECT_EQ(std::tuple(company.money, company.perevozka), std::tuple(47000, 1));
    }
}

TEST_F(Saves, EveryTruckComesBackOnceWhateverItsDriverIsCalled) {
    const std::string tooLong(300, 'x');
    const std::string longest(255, 'y');
    // A driver's name serves as the file name unless it has a forbidden character, starts or ends
    // with a dot, is too long or is already taken, whatever its capitals; then a free truck~N
    // does. TRUCK~3 uses up the number 3, so the other three trucks of its row get 1, 2 and 4.
    // José and Josè look alike in Windows-1251, which lacks both accented letters, but keep
    // separate files.
    const std::vector<std::pair<Lines, Lines>> driversAndFiles{
        {{"Иван", "names", "И.И. Иванов", longest}, {"Иван", "names", "И.И. Иванов", longest}},
        {{"Ivan \"Fast\"", "a?", "a*", "a:b"}, {"truck~1", "truck~2", "truck~3", "truck~4"}},
        {{"<a", "a>", "a|b", "Иванов И.И."}, {"truck~1", "truck~2", "truck~3", "truck~4"}},
        {{"Водитель", "Водитель", "Водитель"}, {"Водитель", "truck~1", "truck~2"}},
        {{"Ёж", "ёЖ", "Bob", "BOB"}, {"Ёж", "truck~1", "Bob", "truck~2"}},
        {{"a/b", "a\\b", "..", ".", ".тайна"}, {"truck~1", "truck~2", "truck~3", "truck~4", "truck~5"}},
        {{"../names/Анна", "../../KRELVIN.so", tooLong}, {"truck~1", "truck~2", "truck~3"}},
        {{"a/b", "truck~1", "TRUCK~3", "c/d"}, {"truck~1", "truck~2", "TRUCK~3", "truck~4"}},
        {{"José", "Josè"}, {"José", "Josè"}},
    };
    for (const auto& [drivers, files] : driversAndFiles) {
        SCOPED_TRACE(drivers.front());
        fleet.clear();
        // addTruck runs before size() is read, so the trucks get 1, 2, 3 and so on, which tells
        // namesakes apart.
        for (const std::string& driver : drivers) addTruck(fleet, driver).setDamage(fleet.size());
        const Lines inPlay = roster();
        // From the second round on, the names come from the disk and must stay as they are.
        for (int round = 0; round < 3; ++round) {
            saveAndReopen();
            EXPECT_THAT(roster(), UnorderedElementsAreArray(inPlay));
            EXPECT_THAT(truckFiles(), UnorderedElementsAreArray(files));
        }
        ASSERT_TRUE(saves.remove("Анна") && saves.createPlayerFolder("Анна"));
    }
}

TEST_F(Saves, AFileThatExistsKeepsANameThatNoNewFileWouldGet) {
    // A new driver of this name would get truck~1, but a file name already in use is kept.
    addTruck(fleet, "Кто?").fileName = "Кто?";
    saveAndReopen();
    saveAndReopen();
    EXPECT_THAT(roster(), ElementsAre("Кто? 100"));
    EXPECT_THAT(truckFiles(), ElementsAre("Кто?"));
}

TEST_F(Saves, WhatALineCannotHoldCostsNoTruck) {
    // This name cannot be a file name, so it is read back from the file's text, where é and the
    // line break each became a question mark; a real break would shift the lines after it. The
    // second truck takes its entry from the file's name, and only NickName() shows the loss.
    addTruck(fleet, "é\nTrue").setDamage(1);
    addTruck(fleet, "é").setDamage(2);
    saveAndReopen();
    saveAndReopen();
    EXPECT_THAT(roster(), ElementsAre("??True 1", "é 2"));
    EXPECT_EQ(fleet.Gildern1(2).NickName(), "?");
}

TEST_F(Saves, AFiredNamesakeLeavesNoStaleFileAndNoLiveFileIsOverwritten) {
    addTruck(fleet);
    addTruck(fleet).setDamage(2);
    ASSERT_TRUE(save());
    fireDriver(fleet.Gildern1(1));
    // The second round shows that the fired truck's file neither brings it back nor costs the
    // namesake its own.
    saveAndReopen();
    saveAndReopen();
    EXPECT_THAT(roster(), ElementsAre("Иван 2"));

    addTruck(fleet, "иван").setDamage(3);
    addTruck(fleet).setDamage(4);
    saveAndReopen();
    EXPECT_THAT(roster(), ElementsAre("Иван 2", "иван 3", "Иван 4"));
    EXPECT_THAT(truckFiles(), ElementsAre("truck~1", "truck~2", "Иван"));
}

TEST_F(Saves, AFileRenamedByHandDoesNotDoubleItsTruck) {
    addTruck(fleet).setDamage(1);
    ASSERT_TRUE(save());
    fs::rename(folder / truckFile, folder / "saves/Анна/Пётр");
    reopen();
    addTruck(fleet, "Пётр").setDamage(2);
    saveAndReopen();
    EXPECT_THAT(roster(), ElementsAre("Пётр 2", "Пётр 1"));
    // The list entry follows the file's name, while NickName() still gives the text inside the
    // file.
    EXPECT_EQ(fleet.Gildern1(2).NickName(), "Иван");

    // The game knows this truck by its old file name and writes it there again; the renamed file
    // must not turn into a third truck.
    fs::rename(folder / "saves/Анна/Пётр", folder / "saves/Анна/renamed during play");
    saveAndReopen();
    EXPECT_THAT(roster(), ElementsAre("Пётр 2", "Пётр 1"));
}

TEST_F(Saves, ADamagedLineNamesItsFileAndAnOddOneIsRead) {
    struct Row {
        const char* file;
        std::size_t line;
        const char* text;  ///< Null cuts the file off before the line.
        std::string_view fault;
        std::size_t trucks = 1;
    };
    addTruck(fleet);
    for (const Row& row : {Row{companyFile, 1, nullptr, "Анна"},
                           {companyFile, 13, nullptr, "Анна"},
                           {companyFile, 1, "32768", "Анна"},
                           {companyFile, 2, "2147483648", "Анна"},
                           {companyFile, 3, "много", "Анна"},
                           {companyFile, 4, "", "Анна"},
                           {companyFile, 9, "0", "Анна"},
                           {companyFile, 9, "13", "Анна"},
                           {truckFile, 12, nullptr, "Иван"},
                           {truckFile, 13, nullptr, "Иван"},
                           {truckFile, 2, "nan", "Иван"},
                           {truckFile, 3, "1e39", "Иван"},
                           {truckFile, 6, "-2147483648", "Иван"},
                           {truckFile, 8, "true", "Иван"},
                           {truckFile, 13, "40000", "Иван"},
                           {truckFile, 3, " 3.40282346638529E+38", ""},
                           {companyFile, 9, "12.5", ""},
                           {companyFile, 13, "", ""},
                           {truckFile, 13, "4\r\na further line", ""},
                           {truckFile, 12, "true", "", 0},
                           {truckFile, 12, " True", "", 0}}) {
        SCOPED_TRACE(testing::Message() << row.file << ", line " << row.line);
        // Saving anew mends the file that the row before damaged.
        ASSERT_TRUE(save());
        Lines lines = sys::splitLines(folder.read(row.file));
        if (row.text) {
            lines[row.line - 1] = row.text;
        } else {
            lines.resize(row.line - 1);
        }
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\n";
        folder.write(row.file, bytes);

        ASSERT_EQ(faultOf("Анна"), row.fault);
        // With a fault there is no SavedGame in the variant, and std::get would throw.
        if (!row.fault.empty()) continue;
        EXPECT_EQ(std::get<SavedGame>(saves.read("Анна")).trucks.size(), row.trucks);
    }
}

TEST_F(Saves, WhatIsNoGameIsNeitherOpenedNorSavedNorDeleted) {
    ASSERT_TRUE(save());
    fs::create_directory(folder / "elsewhere");
    fs::create_directory_symlink(folder / "elsewhere", folder / "saves/link");
    folder.write("elsewhere/precious", "");
    folder.write("saves/plain", "");
    for (const char* name : {"link", "plain", "names", "no folder"}) {
        // Each name gets a good company file, so that only its folder can be the reason to refuse
        // it.
        fs::copy_file(folder / companyFile, folder / "saves/names" / name);
    }
    addTruck(fleet);

    const auto before = folder.contents();
    for (const char* name : {"link", "plain", "names", "no folder", "..", ".", "../elsewhere", "Анна/"}) {
        company.namer = name;
        EXPECT_EQ(faultOf(name), name);
        EXPECT_FALSE(save() || saves.remove(name)) << name;
    }
    EXPECT_EQ(folder.contents(), before);
}

TEST_F(Saves, AFailedSaveLeavesThePreviousOneAsItWas) {
    addTruck(fleet);
    addTruck(fleet, std::string(200, 'x'));
    ASSERT_TRUE(save());
    // Money and damage change after the save, so that a half-finished new save would differ from
    // the old files.
    company.money = 777;
    fleet.Gildern1(1).setDamage(7);
    // forbid() may give up root's rights, so the files are opened to every user and only the
    // forbidden folder stands in the way.
    for (const auto& entry : fs::recursive_directory_iterator{folder.path()})
        fs::permissions(entry, fs::perms::all);
    fs::permissions(folder.path(), fs::perms::all);

    const auto forbid = [&](const char* name) {
        fs::permissions(folder / name, fs::perms{0555});
        constexpr uid_t nobody = 65534;
        // Root ignores permission bits, so the child goes on as nobody. Exit code 2 fails the
        // test, which expects 0.
        if (geteuid() == 0 && seteuid(nobody) != 0) _exit(2);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> mishaps{
        {"the disk fills up in the last truck's file",
         [] {
             // 200 bytes are too few for the last truck's file, as its driver's name alone takes
             // that many.
             const rlimit limit{200, 200};
             // With the signal ignored, the write fails with an error instead of killing the
             // process.
             std::signal(SIGXFSZ, SIG_IGN);
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"the player's folder is read-only", [&] { forbid("saves/Анна"); }},
        {"the names folder is read-only", [&] { forbid("saves/names"); }},
        {"a number overflows with its addend", [&] { fleet.Gildern1(2).setPrubul(mostMoney); }},
    };
    const auto before = folder.contents();
    for (const auto& [what, mishap] : mishaps) {
        SCOPED_TRACE(what);
        EXPECT_EXIT(
            {
                mishap();
                _exit(save(SaveOrder::CompanyFirst) || save(SaveOrder::TrucksFirst) ? 1 : 0);
            },
            ExitedWithCode(0), "");
        // The child's change of permissions stays on disk, unlike its limits and its changes in
        // memory.
        for (const char* name : {"saves/Анна", "saves/names"}) fs::permissions(folder / name, fs::perms::all);
        EXPECT_EQ(folder.contents(), before);
    }
}

TEST_F(Saves, DraftsOfAKilledSaveAreNoTrucksAndDoNotBlockDeleting) {
    addTruck(fleet, std::string(200, 'x'));
    ASSERT_TRUE(save());
    const auto entriesAfterSaving = folder.contents().size();
    const rlimit limit{200, 200};
    // SIGXFSZ dumps core by default; the zero limit keeps that file from turning up.
    const rlimit noCoreFile{0, 0};
    EXPECT_EXIT((setrlimit(RLIMIT_CORE, &noCoreFile), setrlimit(RLIMIT_FSIZE, &limit), save()),
                testing::KilledBySignal(SIGXFSZ), "");
    // The signal is not ignored this time, so the killed save leaves two drafts behind.
    EXPECT_EQ(folder.contents().size(), entriesAfterSaving + 2);

    reopen();
    EXPECT_EQ(fleet.size(), 1);
    EXPECT_THAT(saves.listGames(), ElementsAre("Анна"));
    EXPECT_TRUE(saves.remove("Анна"));
    EXPECT_THAT(saves.listGames(), IsEmpty());
    EXPECT_TRUE(fs::is_empty(folder / "saves/names"));
}

TEST_F(Saves, ASubfolderOrHiddenFileIsPassedOverButStopsDeleting) {
    // A folder sits where the truck's file would go. The truck is saved under another name and
    // still listed as Иван.
    fs::create_directory(folder / truckFile);
    folder.write("saves/Анна/.hidden", "");
    addTruck(fleet);
    saveAndReopen();
    EXPECT_THAT(roster(), ElementsAre("Иван 100"));
    EXPECT_FALSE(saves.remove("Анна"));
    EXPECT_TRUE(fs::exists(folder / companyFile));
}

}  // namespace
}  // namespace game
