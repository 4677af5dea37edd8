/*
 * Lists, creates, saves, reads and deletes the games below the root folder. A player's name leads
 * to two places: a folder of truck files and a company file in `names`. Saving first settles the
 * file names, then builds all contents in memory, and only then writes. Reading checks every
 * listed file before it hands out a `SavedGame`, whose trucks join a fleet through
 * `restoreTrucksTo`.
 */
#include "game/saves/saves_folder.h"

#include <set>

#include "game/saves/company_file.h"
#include "game/saves/truck_file_names.h"
#include "platform/system/safe_writer.h"
#include "platform/system/text.h"

namespace game {

namespace {

constexpr std::string_view namesFolder = "names";

// A player called "names" would share a folder with the company files.
bool isPlayerName(const std::string& name) {
    return sys::isFileName(name) && name != namesFolder;
}

std::optional<SavedTruck> readTruck(const sys::Path& file) {
    // A file that cannot be read counts as an empty one, which has too few lines and so decodes to
    // nothing.
    return decodeTruck(sys::readFile(file).value_or(""));
}

/// What a save writes into the player's folder, which now holds the `listed` files.
std::vector<sys::FileContents> truckFilesOf(Fleet& fleet, const sys::Path& folder,
                                            const std::vector<std::string>& listed) {
    std::vector<sys::FileContents> files;
    // Starts with all files in the folder; each truck of the fleet strikes out its own, and what
    // is left belongs to none.
    std::set<std::string> strays{listed.begin(), listed.end()};
    fleet.forEachTruck([&](const Truck& truck) {
        files.push_back({folder / truck.fileName, encodeTruck(SavedTruck::of(truck))});
        strays.erase(truck.fileName);
    });

    // A file that was renamed or copied during play would bring its truck back a second time. Saving
    // deletes no file, so it is marked like a fired driver's.
    for (const std::string& name : strays) {
        // Strays that do not decode, or are already marked as fired, stay untouched.
        if (auto stray = readTruck(folder / name); stray && stray->Visible) {
            stray->Visible = false;
            files.push_back({folder / name, encodeTruck(*stray)});
        }
    }
    return files;
}

}  // namespace

void SavedGame::restoreTrucksTo(Fleet& fleet) const {
    for (const auto& [name, saved] : trucks) {
        Truck& truck = fleet.add(listEntryFor(name, saved.NickName));
        // With its file name set, the truck is passed over by `assignFileNames`, and the next save
        // writes to the same file.
        truck.fileName = name;
        saved.restoreTo(truck);
    }
}

std::vector<std::string> SavesFolder::listGames() const {
    auto names = sys::listEntries(root_).value_or(sys::Lines{});
    std::erase(names, namesFolder);
    return names;
}

bool SavesFolder::createPlayerFolder(const std::string& player) const {
    return isPlayerName(player) && sys::createFolder(folderOf(player));
}

bool SavesFolder::writeFirstCompanyFile(const std::string& player) const {
    return isPlayerName(player) && sys::replaceFiles({{companyFileOf(player), encodeNewCompany()}});
}

bool SavesFolder::save(const Company& company, Fleet& fleet, SaveOrder order) const {
    const auto listed = listTruckFiles(company.namer);
    if (!listed) return false;
    const sys::Path folder = folderOf(company.namer);
    // Must come before `truckFilesOf`, which builds each path from the truck's `fileName`.
    assignFileNames(fleet, folder);

    std::vector<sys::FileContents> files;
    // Encoding can end the running handler when a number overflows. Caught here, that becomes a
    // failed save before any file has been touched.
    if (!handlers::attempt([&] { files = truckFilesOf(fleet, folder, *listed); })) return false;
    files.insert(order == SaveOrder::CompanyFirst ? files.begin() : files.end(),
                 {companyFileOf(company.namer), encodeCompany(company)});
    return sys::replaceFiles(files);
}

std::variant<SavedGame, FileAtFault> SavesFolder::read(const std::string& player) const {
    const auto listed = listTruckFiles(player);
    if (!listed) return FileAtFault{player};
    const auto company = decodeCompany(sys::readFile(companyFileOf(player)).value_or(""), player);
    if (!company) return FileAtFault{player};

    SavedGame game{*company, {}};
    for (const std::string& name : *listed) {
        const auto truck = readTruck(folderOf(player) / name);
        if (!truck) return FileAtFault{name};
        // A fired driver's file is valid but brings no truck back.
        if (truck->Visible) game.trucks.push_back({name, *truck});
    }
    return game;
}

bool SavesFolder::remove(const std::string& player) const {
    const auto listed = listTruckFiles(player);
    if (!listed) return false;
    const sys::Path folder = folderOf(player);
    sys::removeDraftsIn(folder);
    sys::removeDraftOf(companyFileOf(player));
    // The company file goes last: each step runs only if the one before succeeded, so it remains
    // if a truck file or the folder cannot be deleted.
    return std::ranges::all_of(*listed,
                               [&](const std::string& name) { return sys::removeFile(folder / name); }) &&
           sys::removeFolder(folder) && sys::removeFile(companyFileOf(player));
}

sys::Path SavesFolder::folderOf(const std::string& player) const {
    return root_ / player;
}

sys::Path SavesFolder::companyFileOf(const std::string& player) const {
    return root_ / namesFolder / player;
}

// Saving, reading and deleting all start here, so a name that leads out of `saves` gets no further.
std::optional<std::vector<std::string>> SavesFolder::listTruckFiles(const std::string& player) const {
    // An empty list is a valid answer, a game without trucks; only the missing value stops the
    // callers.
    if (!isPlayerName(player) || !sys::isFolder(folderOf(player))) return std::nullopt;
    return sys::listFiles(folderOf(player));
}

}  // namespace game
