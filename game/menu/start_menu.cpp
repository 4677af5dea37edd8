/*
 * Builds the start menu and carries out its items. A new name or a row of the saved-game list
 * leads to `Host::startGame`, but only if no game is running and the marker class has loaded.
 * `savedGames_` is refilled together with `Combo1`, so that a row's index finds its name.
 */
#include "game/menu/start_menu.h"

#include "game/screen/failure_notices.h"
#include "platform/system/text.h"

namespace game {

namespace {

constexpr ui::Design design{.caption = "Зорват 2. Tallerix 3",
                            .frame = ui::Frame::Main,
                            .size = {11505, 4245},
                            .closable = false,
                            .background = ui::white,
                            .font = {.points = 12, .bold = true}};

constexpr ui::Color purple{128, 0, 128};

}  // namespace

// `saves_` is initialised from `programFolder_`, which must therefore stay declared before it.
mainfrm::mainfrm(timers::Queue& queue, sys::Path programFolder, Host& host)
    : Form{queue, design}, programFolder_{std::move(programFolder)}, host_{host} {
    addItem("Создать новую игру", {105, 120}, [this] { createGame(); });
    addItem("Открыть игру", {120, 960}, [this] { showSavedGames(); });
    addItem("Помощь", {120, 1800}, [this] { host_.showHelp(); });
    addItem("О програме", {120, 2640}, [this] { host_.showAbout(); });
    addItem("Выход", {120, 3480}, [this] { host_.quit(); });

    Combo1.hide();
    listSavedGames();
}

void mainfrm::addItem(std::string_view caption, ui::Point place, ui::Handler action) {
    // A deque leaves its elements in place as it grows, so the handlers below may keep a reference
    // to the item.
    ui::Label& item = Label1.emplace_back(*this, caption, place, ui::navy);
    item.onMouseDown = [&item] { item.setTextColor(purple); };
    item.onMouseUp = [&item] { item.setTextColor(ui::navy); };
    item.setOnClick([this, action = std::move(action)] {
        // Hiding comes first, since the action of "Открыть игру" shows the list again.
        Combo1.hide();
        action();
    });
}

void mainfrm::listSavedGames() {
    savedGames_ = saves_.listGames();
    Combo1.clear();
    for (const std::string& name : savedGames_) Combo1.add(name);
}

void mainfrm::showSavedGames() {
    listSavedGames();
    // Styled only now, since that makes Qt build the drop-down, which would slow the program's start.
    Combo1.setFont(ui::toQt(ui::boldFont));
    Combo1.setColors(ui::windowText, ui::white);
    Combo1.show();
}

void mainfrm::createGame() {
    if (host_.isGameRunning()) return;
    const std::string player{sys::trimmed(boxes().input("Введите ваше имя:", "Введите ваше имя"))};
    if (player.empty()) return;
    // The library comes first, so that its failure leaves no folder to block the name.
    auto markerClass = loadMarkersOrComplain();
    // Without the class or the player's folder the menu stays as it is, and the host is not asked
    // to start.
    if (!markerClass || !saves_.createPlayerFolder(player)) return;

    const Form1& map = host_.startGame(Company::foundedBy(player), std::move(*markerClass));
    // The map is already shown by now, so a failed save is reported there and the game goes on.
    if (!saves_.writeFirstCompanyFile(player)) reportFailedSave(map.boxes());
}

void mainfrm::openGame() {
    if (host_.isGameRunning()) return;
    // The index counts into the names as last listed; `at` throws if no row is chosen.
    const std::string& entry = savedGames_.at(static_cast<std::size_t>(Combo1.ListIndex()));
    const auto reading = saves_.read(std::string{sys::trimmed(entry)});
    if (const auto* const fault = std::get_if<FileAtFault>(&reading)) {
        return reportFailure(boxes(), "Не удалось открыть игру: " + fault->name);
    }
    // The save is read before the library is loaded, so a faulty save is reported first.
    auto markerClass = loadMarkersOrComplain();
    if (!markerClass) return;

    const auto& saved = std::get<SavedGame>(reading);
    // The host starts the map without trucks, so the saved ones can be put in only after it
    // returns.
    saved.restoreTrucksTo(host_.startGame(saved.company, std::move(*markerClass)).fleet);
    Combo1.hide();
}

std::optional<component::ControlClass> mainfrm::loadMarkersOrComplain() {
    auto markerClass = loadMarkerClass(programFolder_);
    if (!markerClass) reportFailure(boxes(), "Не удалось загрузить библиотеку KRELVIN. Запустите setup.bat");
    return markerClass;
}

}  // namespace game
