/*
 * Tests the help list and the about window through the real menu and buttons. The help tests
 * rewrite the text file between openings and compare the rows. The about tests put small scripts
 * in the folder that report their own names through a named pipe, and steer the search for the
 * system information tool with a registry file.
 */
#include <sys/stat.h>

#include <QScrollBar>
#include <fstream>

#include "tests/support/window_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class Help : public WindowTest {
protected:
    static std::vector<std::string> entriesAtOpening() {
        // The second click checks that opening an open window does not fill the list twice.
        clickMenuItem("Помощь");
        clickMenuItem("Помощь");
        const ui::ListBox& list = window<Dialog1>().List1;
        std::vector<std::string> entries(static_cast<std::size_t>(list.count()));
        for (int row = 0; std::string & entry : entries) entry = list.item(row++)->text().toStdString();
        window<Dialog1>().close();
        return entries;
    }
};

TEST_F(Help, TheFileIsReadAnewAtEachOpening) {
    const std::string asterisks(73, '*');
    EXPECT_THAT(entriesAtOpening(), ElementsAre(asterisks));
    // The bytes are Windows-1251, where DF is Я and C0 is А. The empty line between them must stay
    // a row of its own, and the last line needs no line break.
    folder.write("Read me.txt", "\xDF\r\n\r\n\xC0");
    EXPECT_THAT(entriesAtOpening(), ElementsAre(asterisks, "Я", "", "А"));
    folder.write("Read me.txt", std::string(40000, '\n'));
    EXPECT_EQ(entriesAtOpening().size(), 1 + 32767);
}

TEST_F(Help, TheShippedGuideFitsTheList) {
    fs::copy_file(HELP_TEXT, folder / "Read me.txt");
    clickMenuItem("Помощь");
    const ui::ListBox& list = window<Dialog1>().List1;
    EXPECT_TRUE(list.item(1)->text().contains("РУКОВОДСТВО"));
    // A maximum of 0 means that no row is wider than the list.
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
}

class About : public WindowTest {
protected:
    About() {
        // The pipe must exist before a script runs, or the script would create a plain file of
        // that name and the reader could not wait for it.
        mkfifo((folder / "started").c_str(), 0600);
        for (const char* name : {"setup.bat", "a tool; of ours", "MSINFO32.EXE"}) {
            folder.write(name, "#!/bin/sh\nbasename \"$0\" >\"$(dirname \"$0\")/started\"\n");
            fs::permissions(folder / name, fs::perms::owner_all);
        }
        clickMenuItem("О програме");
    }

    /// Waits for one of the programs above to report its name.
    std::string startedProgram() {
        // Opening blocks until a script opens the other end, and reading ends when it closes it,
        // so no polling is needed.
        std::ifstream pipe{folder / "started"};
        return {std::istreambuf_iterator<char>{pipe}, {}};
    }

    void setRegistry(const std::optional<std::string>& path, const std::optional<std::string>& location) {
        std::string text;
        if (path)
            text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=" + *path + "\n";
        if (location)
            text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=" + *location;
        folder.write("registry.ini", text);
    }
};

TEST_F(About, TheSystemInformationToolIsFoundByTheFirstLookupThatAnswers) {
    struct Row {
        std::optional<std::string> path, location;
        std::string_view started;
    };
    const std::string here = "text:" + folder.path().string();
    // PATH wins if it can be read, even if it names no program. A value of 1024 characters is too
    // long and the search goes on to the location, but one of 1023 is read, so the search ends
    // there with the box.
    for (const Row& row : {Row{here + "/a tool; of ours", here, "a tool; of ours\n"},
                           {{}, here, "MSINFO32.EXE\n"},
                           {"text:" + std::string(1024, 'x'), here, "MSINFO32.EXE\n"},
                           {"text:" + std::string(1023, 'x'), here, ""},
                           {here + "/missing", here, ""},
                           {"text:", here, ""},
                           {{}, here + "/saves", ""},
                           {{}, {}, ""}}) {
        setRegistry(row.path, row.location);
        click(window<frmAbout>().cmdSysInfo);
        if (row.started.empty()) {
            ASSERT_THAT(takeBoxes(), ElementsAre("none||System Information Is Unavailable At This Time"));
        } else {
            ASSERT_THAT(takeBoxes(), IsEmpty());
            EXPECT_EQ(startedProgram(), row.started);
        }
    }
}

TEST_F(About, ValuesAreReadByTheirKind) {
    // Numbers are given byte by byte from the highest, in hex without padding: 305397760 is 12 34
    // 00 00 and gives 123400. A highest byte of zero is dropped, so 10 gives 00A.
    for (const auto& [stored, read] : {std::pair{"text:", ""},
                                       {"number:305397760", "&h123400"},
                                       {"number:10", "&h00A"},
                                       {"binary:00", ""}}) {
        setRegistry(stored, {});
        std::string value;
        EXPECT_TRUE(window<frmAbout>().GetKeyValue(sys::Registry::HKEY_LOCAL_MACHINE,
                                                   R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH", value));
        EXPECT_EQ(value, read);
    }
}

TEST_F(About, EscapeAndEnterPressSetupAndOnlyOkCloses) {
    auto& about = window<frmAbout>();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QTest::keyClick(about.windowHandle(), key);
        EXPECT_EQ(startedProgram(), "setup.bat\n");
    }
    // With the program gone, the button must stay quiet and the window open.
    fs::remove(folder / "setup.bat");
    click(about.Command1);
    EXPECT_THAT(takeBoxes(), IsEmpty());
    click(about.cmdOK);
    EXPECT_FALSE(shown<frmAbout>());
}

}  // namespace
}  // namespace game
