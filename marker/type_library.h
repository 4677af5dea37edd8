/*
 * Builds at compile time the description that the control hands out and checks interface requests
 * against. Its property list is derived from `properties`, so names, identifiers and types follow
 * that table.
 */
#pragma once

#include "marker/truck_record.h"

namespace marker {

inline constexpr auto propertyInfos = [] {
    std::array<component::PropertyInfo, properties.size()> infos;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // The variant's index serves as the ValueType: Damage has index 1, which is Int32.
        infos[i] = {properties[i].name, firstDispatchId + static_cast<component::DispatchId>(i),
                    static_cast<component::ValueType>(properties[i].member.index())};
    }
    return infos;
}();

/// The type library of the marker library.
inline constexpr component::TypeLibrary KRELVIN{
    .name = "KRELVIN",
    .id = {"{C7F3A1D0-62B8-4E05-9A4C-1F8D73E5B260}"},
    .className = "Gildern",
    .classId = {"{C7F3A1D1-62B8-4E05-9A4C-1F8D73E5B260}"},
    .defaultInterface = {"_Gildern", {"{C7F3A1D2-62B8-4E05-9A4C-1F8D73E5B260}"}, propertyInfos},
    .eventInterface = {"__Gildern", {"{C7F3A1D3-62B8-4E05-9A4C-1F8D73E5B260}"}, {}},
};

}  // namespace marker
