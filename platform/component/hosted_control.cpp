/*
 * Creates one control, connects it to its host and reports changes of place, visibility and look
 * through onChanged_. The control calls back through the Site base to borrow timers.
 */
#include "platform/component/hosted_control.h"

namespace component {

HostedControl::HostedControl(const ControlClass& controlClass, timers::Queue& queue, Extent size,
                             handlers::Handler onChanged)
    : queue_{queue}, onChanged_{std::move(onChanged)}, control_{controlClass.createInstance()} {
    void* dispatch = nullptr;
    // This is a second reference to the control, which dispatch_ releases separately from
    // control_.
    require(control_->queryInterface(Dispatch::id, &dispatch));
    dispatch_.reset(static_cast<Dispatch*>(dispatch));
    control_->start(*this);
    control_->setExtent(size);
}

void HostedControl::Move(float left, float top) {
    left_ = left;
    top_ = top;
    onChanged_();
}

void HostedControl::setVisible(bool visible) {
    visible_ = visible;
    onChanged_();
}

HostedControl::LentTimer::LentTimer(timers::Queue& queue, Tick tick, void* context)
    : timer_{queue, timers::milliseconds::zero(), [tick, context] { tick(context); }} {}

SiteTimer& HostedControl::addTimer(Tick tick, void* context) noexcept {
    // A list never moves its elements, so references to earlier timers stay valid. The list is
    // destroyed before control_, the object its ticks point to.
    return timers_.emplace_back(queue_, tick, context);
}

void HostedControl::appearanceChanged() noexcept {
    if (visible_) onChanged_();
}

}  // namespace component
