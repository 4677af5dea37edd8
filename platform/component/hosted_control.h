#pragma once

#include <list>

#include "platform/component/control_class.h"
#include "platform/timers/timer.h"

namespace component {

/// One instance of a control class with what its host adds: a place, a visibility and timers. It needs no
/// window; one that shows it listens to `onChanged`. It starts hidden.
class HostedControl final : private Site {
public:
    HostedControl(const ControlClass& controlClass, timers::Queue& queue, Extent size,
                  handlers::Handler onChanged);
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;

    /// Reads a property. An unknown identifier or a wrong type ends the running handler.
    template <class Type>
    Type get(DispatchId property) const {
        Value value;
        require(dispatch_->get(property, value));
        if (!std::holds_alternative<Type>(value)) require(Result::TypeMismatch);
        return std::get<Type>(value);
    }

    /// Writes a property, with the same failures.
    void let(DispatchId property, const Value& value) { require(dispatch_->let(property, value)); }

    float Left() const { return left_; }       ///< The left edge, in twips.
    float Top() const { return top_; }         ///< The top edge, in twips.
    bool Visible() const { return visible_; }  ///< Whether the window shows the control.

    /// Puts the top-left corner at a new place.
    void Move(float left, float top);
    void setVisible(bool visible);

    Extent extent() const { return control_->extent(); }
    Appearance appearance() const { return control_->appearance(); }

private:
    class LentTimer final : public SiteTimer {
    public:
        LentTimer(timers::Queue& queue, Tick tick, void* context);
        void setInterval(timers::milliseconds interval) noexcept override { timer_.setInterval(interval); }
        void setEnabled(bool enabled) noexcept override { timer_.setEnabled(enabled); }

    private:
        timers::Timer timer_;
    };

    SiteTimer& addTimer(Tick tick, void* context) noexcept override;
    void appearanceChanged() noexcept override;

    timers::Queue& queue_;
    handlers::Handler onChanged_;
    Reference<Control> control_;
    Reference<Dispatch> dispatch_;
    std::list<LentTimer> timers_;
    float left_ = 0;
    float top_ = 0;
    bool visible_ = false;
};

}  // namespace component
