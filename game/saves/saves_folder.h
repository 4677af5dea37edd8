#pragma once

#include <variant>
#include <vector>

#include "game/model/fleet.h"
#include "game/saves/truck_file.h"
#include "platform/system/files.h"

namespace game {

/// A whole game, read and checked but not yet in play.
struct SavedGame {
    struct TruckFile {
        std::string name;
        SavedTruck truck;
    };

    Company company;
    std::vector<TruckFile> trucks;  ///< Without those of fired drivers.

    void restoreTrucksTo(Fleet& fleet) const;
};

/// Why a game cannot be opened.
struct FileAtFault {
    std::string name;
};

enum class SaveOrder { CompanyFirst, TrucksFirst };

/// The folder `saves`: a folder of truck files for each player, and the company files in `saves/names`.
/// It creates neither `saves` nor `names`, and changes nothing outside them.
class SavesFolder {
public:
    explicit SavesFolder(const sys::Path& programFolder) : root_{programFolder / "saves"} {}

    /// Every visible entry but `names`, be it a game or not.
    std::vector<std::string> listGames() const;

    /// Fails if the name is taken or refused.
    [[nodiscard]] bool createPlayerFolder(const std::string& player) const;
    [[nodiscard]] bool writeFirstCompanyFile(const std::string& player) const;

    /// A failure while writing leaves the previous save as it was.
    [[nodiscard]] bool save(const Company& company, Fleet& fleet, SaveOrder order) const;

    std::variant<SavedGame, FileAtFault> read(const std::string& player) const;

    /// Stops at the first thing that cannot be deleted.
    [[nodiscard]] bool remove(const std::string& player) const;

private:
    sys::Path folderOf(const std::string& player) const;
    sys::Path companyFileOf(const std::string& player) const;
    std::optional<std::vector<std::string>> listTruckFiles(const std::string& player) const;

    sys::Path root_;
};

}  // namespace game
