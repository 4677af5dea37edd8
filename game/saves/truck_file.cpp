/*
 * Converts between a truck, its `SavedTruck` and the thirteen lines of its file. `of` and
 * `encodeTruck` lead to the file, `decodeTruck` and `restoreTo` back to the marker. The addends
 * put on in writing are taken off again in reading, so both sides must use the same ones.
 */
#include "game/saves/truck_file.h"

#include "game/saves/line_reader.h"

namespace game {

namespace {

// The file holds four of the values shifted by these addends.
constexpr int positionAddend = 1357;
constexpr int cargoAddend = 2468;
constexpr int trailerAddend = 31;
constexpr int conditionAddend = 417;

// Counted from 1, so the line has index 11. Only `priceP` comes after it.
constexpr std::size_t visibilityLine = 12;

std::string positionText(float twips) {
    return numberText(twips + static_cast<float>(positionAddend));
}

// The sum is made before the text, so an overflow yields no line at all. A condition of 100 is
// written as 517, a road train's code 4 as 35.
std::string shiftedText(std::int32_t number, int addend) {
    increase(number, addend);
    return numberText(number);
}

std::string truthText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

SavedTruck SavedTruck::of(const Truck& truck) {
    // The values are matched to the members by position alone. Swapping two of one type, such as
    // `city` and `poezdka`, would still compile.
    return {truck.NickName(), truck.Left(),    truck.Top(),     truck.city(),    truck.poezdka(),
            truck.prubul(),   truck.dlina(),   truck.intrack(), truck.licence(), truck.Damage(),
            truck.car(),      truck.Visible(), truck.priceP()};
}

void SavedTruck::restoreTo(Truck& truck) const {
    truck.setNickName(NickName);
    truck.Move(Left, Top);
    truck.setCity(city);
    truck.setPoezdka(poezdka);
    truck.setPrubul(prubul);
    truck.setDlina(dlina);
    truck.setIntrack(intrack);
    truck.setLicence(licence);
    truck.setDamage(Damage);
    truck.setCar(car);
    truck.setVisible(Visible);
    truck.setPriceP(priceP);
}

std::string encodeTruck(const SavedTruck& truck) {
    return sys::encodeLines({
        truck.NickName,
        positionText(truck.Left),
        positionText(truck.Top),
        truck.city,
        truck.poezdka,
        shiftedText(truck.prubul, cargoAddend),
        shiftedText(truck.dlina, trailerAddend),
        truthText(truck.intrack),
        truck.licence,
        shiftedText(truck.Damage, conditionAddend),
        truck.car,
        truthText(truck.Visible),
        numberText(truck.priceP),
    });
}

std::optional<SavedTruck> decodeTruck(std::string_view bytes) {
    sys::Lines lines = sys::decodeLines(bytes);
    if (lines.size() < visibilityLine) return std::nullopt;
    // Decided before the other lines are parsed, so damage elsewhere in a fired driver's file does
    // not keep the game from opening.
    if (lines[visibilityLine - 1] != "True") return SavedTruck{.Visible = false};

    LineReader reader{std::move(lines)};
    SavedTruck truck;
    truck.NickName = reader.text();
    truck.Left = reader.single(positionAddend);
    truck.Top = reader.single(positionAddend);
    truck.city = reader.text();
    truck.poezdka = reader.text();
    reader.whole(truck.prubul, cargoAddend);
    reader.whole(truck.dlina, trailerAddend);
    truck.intrack = reader.truth();
    truck.licence = reader.text();
    reader.whole(truck.Damage, conditionAddend);
    truck.car = reader.text();
    truck.Visible = reader.truth();
    reader.whole(truck.priceP);
    // One check covers all lines above. It also catches a file of just twelve lines, which passes
    // the size test but lacks `priceP`.
    if (!reader.isSound()) return std::nullopt;
    return truck;
}

}  // namespace game
