#pragma once

#include <array>
#include <string>
#include <variant>

#include "platform/component/interfaces.h"

namespace marker {

/// The eleven public properties of a marker. Only `Damage` and `intrack` mean anything to the library.
struct TruckRecord {
    std::u16string NickName;        ///< The driver's name.
    std::int32_t Damage = 0;        ///< The truck's condition; 100 is perfect.
    component::Boolean intrack{};   ///< Whether the truck is on a trip.
    std::int32_t prubul = 0;        ///< The value of the cargo on board.
    std::u16string city;            ///< The base, or the road being driven.
    std::u16string car;             ///< The model.
    std::int32_t dlina = 0;         ///< The code of the attached trailer.
    component::Boolean cardrive{};  ///< A flag that the game clears and never reads.
    std::u16string licence;         ///< The city of the route sheet.
    std::u16string poezdka;         ///< The destination of the trip.
    std::int16_t priceP = 0;        ///< The sum of the codes of the extra trailers owned.
};

/// One member of the record as the dispatch interface offers it.
struct Property {
    std::string_view name;
    /// The alternatives stand in the order of `component::ValueType`.
    std::variant<std::u16string TruckRecord::*, std::int32_t TruckRecord::*, std::int16_t TruckRecord::*,
                 component::Boolean TruckRecord::*>
        member;
};

/// The dispatch identifiers count up from this one, in the order of `properties`.
inline constexpr component::DispatchId firstDispatchId = 0x40030000;

inline constexpr std::array<Property, 11> properties{{
    {"NickName", &TruckRecord::NickName},
    {"Damage", &TruckRecord::Damage},
    {"intrack", &TruckRecord::intrack},
    {"prubul", &TruckRecord::prubul},
    {"city", &TruckRecord::city},
    {"car", &TruckRecord::car},
    {"dlina", &TruckRecord::dlina},
    {"cardrive", &TruckRecord::cardrive},
    {"licence", &TruckRecord::licence},
    {"poezdka", &TruckRecord::poezdka},
    {"priceP", &TruckRecord::priceP},
}};

}  // namespace marker
