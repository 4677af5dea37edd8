/*
 * Keeps each truck and its trip timer in one element, whose place matches that of its marker. The
 * constructor puts the template in first, which makes real trucks count from 1. `add` appends and
 * `clear` removes from the end, so both sequences stay in step.
 */
#include "game/model/fleet.h"

namespace game {

namespace {

constexpr component::Extent markerSize{135, 135};
constexpr Position templatePlace{5520, 11160};

/// Holds until the game clock sets a truck's speed.
constexpr timers::milliseconds firstTripInterval{100};

}  // namespace

std::optional<component::ControlClass> loadMarkerClass(const sys::Path& programFolder) {
    return component::ControlClass::load(programFolder, "KRELVIN.Gildern");
}

// The timer's handler keeps this element's address, so elements must never be moved or copied.
Fleet::Element::Element(Fleet& fleet, component::HostedControl& marker)
    : truck{marker}, tripTimer{fleet.queue_, firstTripInterval, [this, &fleet] {
                                   if (fleet.onTripTick) fleet.onTripTick(truck);
                               }} {}

Fleet::Fleet(component::ControlClass markerClass, timers::Queue& queue)
    : queue_{queue}, markers_{std::move(markerClass), queue, markerSize} {
    Truck& pattern = elements_.emplace_back(*this, markers_.load()).truck;
    pattern.setNickName(none);
    pattern.moveTo(templatePlace);
}

Truck& Fleet::add(std::string_view listEntry) {
    Truck& truck = elements_.emplace_back(*this, markers_.load()).truck;
    truck.listEntry = listEntry;
    if (onAdded) onAdded(truck);
    return truck;
}

void Fleet::clear() {
    // Reset first, so that the selection never names a removed truck.
    selection_ = 0;
    while (size() > 0) {
        // The truck refers to its marker and therefore goes first.
        elements_.pop_back();
        markers_.unloadLast();
    }
}

}  // namespace game
