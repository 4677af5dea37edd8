#include "game/saves/truck_file_names.h"

#include <set>

#include "platform/system/text.h"

namespace game {

namespace {

constexpr std::string_view substitutePrefix = "truck~";

bool isSubstitute(std::string_view name) {
    return name.starts_with(substitutePrefix) && name.size() > substitutePrefix.size() &&
           name.find_first_not_of("0123456789", substitutePrefix.size()) == std::string_view::npos;
}

/// The names in use in a player's folder. Names that differ only in letter case count as one, so that the
/// folder survives a copy to a file system that does not tell them apart.
class NamesInUse {
public:
    NamesInUse(Fleet& fleet, const sys::Path& folder) : folder_{folder} {
        for (const std::string& name : sys::listEntries(folder).value_or(sys::Lines{})) {
            onDisk_.insert(sys::foldCase(name));
        }
        fleet.forEachTruck([&](const Truck& truck) { ofTrucks_.insert(sys::foldCase(truck.fileName)); });
    }

    /// The file of a driver fired before the game was opened passes to a new driver of that very name.
    bool claim(const std::string& name) {
        const std::string folded = sys::foldCase(name);
        if (onDisk_.contains(folded) && !sys::isFile(folder_ / name)) return false;
        return ofTrucks_.insert(folded).second;
    }

    std::string claimSubstitute() {
        while (true) {
            std::string name = std::string{substitutePrefix} + std::to_string(++lastSubstitute_);
            if (claim(name)) return name;
        }
    }

private:
    sys::Path folder_;
    std::set<std::string> onDisk_;
    std::set<std::string> ofTrucks_;
    int lastSubstitute_ = 0;
};

}  // namespace

void assignFileNames(Fleet& fleet, const sys::Path& folder) {
    NamesInUse names{fleet, folder};
    fleet.forEachTruck([&](Truck& truck) {
        if (!truck.fileName.empty()) return;
        const std::string driver = truck.NickName();
        const bool isOrdinary = sys::isPortableFileName(driver) && !isSubstitute(driver);
        truck.fileName = isOrdinary && names.claim(driver) ? driver : names.claimSubstitute();
    });
}

std::string listEntryFor(const std::string& fileName, const std::string& driver) {
    return isSubstitute(fileName) && !driver.empty() ? driver : fileName;
}

}  // namespace game
