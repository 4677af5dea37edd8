#pragma once

#include <deque>

#include "platform/component/hosted_control.h"

namespace component {

/// The instances of one control class on a window, indexed from 0 in the order of their loading.
class ControlArray {
public:
    ControlArray(ControlClass controlClass, timers::Queue& queue, Extent size)
        : class_{std::move(controlClass)}, queue_{queue}, size_{size} {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    /// Creates the next element.
    HostedControl& load() {
        return elements_.emplace_back(class_, queue_, size_, [this] { changed(); });
    }

    void unloadLast() {
        elements_.pop_back();
        changed();
    }

    const std::deque<HostedControl>& elements() const { return elements_; }

    /// Called whenever an element may have to be drawn anew.
    handlers::Handler onChanged;

private:
    void changed() const {
        if (onChanged) onChanged();
    }

    ControlClass class_;
    timers::Queue& queue_;
    Extent size_;
    std::deque<HostedControl> elements_;
};

}  // namespace component
