#pragma once

#include <optional>
#include <string>

#include "game/model/truck.h"

/// The truck file: a truck's record and its marker's placement, a line each.
namespace game {

/// What a truck file holds, in the order of its lines. `Truck` says what each member means.
struct SavedTruck {
    std::string NickName{};
    float Left = 0;
    float Top = 0;
    std::string city{};
    std::string poezdka{};
    std::int32_t prubul = 0;
    std::int32_t dlina = 0;
    bool intrack = false;
    std::string licence{};
    std::int32_t Damage = 0;
    std::string car{};
    bool Visible = false;
    std::int16_t priceP = 0;

    static SavedTruck of(const Truck& truck);
    void restoreTo(Truck& truck) const;

    bool operator==(const SavedTruck&) const = default;
};

/// A number that overflows with its addend ends the running handler.
std::string encodeTruck(const SavedTruck& truck);

/// None if the file is short or damaged. Of a fired driver's file only that fact is read: `Visible` is false.
std::optional<SavedTruck> decodeTruck(std::string_view bytes);

}  // namespace game
