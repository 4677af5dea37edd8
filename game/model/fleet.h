#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "game/model/truck.h"
#include "platform/component/control_array.h"

namespace game {

/// The marker class from the library that is registered in the program's folder.
std::optional<component::ControlClass> loadMarkerClass(const sys::Path& programFolder);

/// The trucks of a running game. Truck n, counted from 1, is marker n, trip timer n and entry n - 1 of the
/// truck list. Element 0 is a hidden template and never a truck.
class Fleet {
public:
    Fleet(component::ControlClass markerClass, timers::Queue& queue);

    /// The number of the last truck. Fired drivers' trucks stay in the fleet.
    int size() const { return static_cast<int>(elements_.size()) - 1; }

    /// Marker n, as the truck that it stands for.
    Truck& Gildern1(int n) { return elements_.at(static_cast<std::size_t>(n)).truck; }
    /// The trip timer of truck n.
    timers::Timer& Timer2(int n) { return elements_.at(static_cast<std::size_t>(n)).tripTimer; }

    template <class Action>
    void forEachTruck(Action action) {
        for (int n = 1; n <= size(); ++n) action(Gildern1(n));
    }

    /// Adds a hidden truck with an empty record. The selection stays as it is.
    Truck& add(std::string_view listEntry);
    /// Removes every truck.
    void clear();

    /// Selects truck n; 0 selects none.
    void select(int n) { selection_ = n; }
    /// The template while no truck is selected.
    Truck& selected() { return Gildern1(selection_); }

    component::ControlArray& markers() { return markers_; }

    std::function<void(Truck&)> onAdded;
    std::function<void(Truck&)> onTripTick;

private:
    struct Element {
        Element(Fleet& fleet, component::HostedControl& marker);

        Truck truck;
        timers::Timer tripTimer;
    };

    timers::Queue& queue_;
    component::ControlArray markers_;
    std::deque<Element> elements_;
    int selection_ = 0;
};

}  // namespace game
