/*
 * Implements the truck marker control: a reference-counted object that a host creates through
 * create, reads and writes by dispatch identifier, and sets going with start, which borrows three
 * timers from the site. One timer polls the trip flag and switches another, which lowers Damage;
 * the third recolours the circle at a pace computed from Damage. Property calls and timer ticks
 * share record_, so a value the host writes shapes the ticks that follow.
 */
#include "marker/gildern.h"

#include <algorithm>
#include <limits>
#include <new>
#include <type_traits>

#include "marker/type_library.h"

namespace marker {

using namespace std::chrono_literals;
using component::Result;

namespace {

constexpr auto wearInterval = 65'000ms;
// let only stores intrack, so the start or end of a trip is noticed by polling at this interval.
constexpr auto switchInterval = 1ms;
constexpr auto firstBlink = 1000ms;

// Identifiers are consecutive, so 0x40030001 gives index 1, Damage. Testing the lower bound first
// keeps the signed subtraction from overflowing for very negative identifiers.
const Property* findProperty(component::DispatchId id) {
    if (id < firstDispatchId) return nullptr;
    const auto index = static_cast<std::size_t>(id - firstDispatchId);
    return index < properties.size() ? &properties[index] : nullptr;
}

/// Stores the value if it has the member's type.
template <class Member>
Result store(Member& member, const component::Value& value) {
    using Passed = std::conditional_t<std::is_same_v<Member, std::u16string>, component::Text, Member>;
    // A string member is matched against Text, and the assignment copies the lent characters.
    // Numbers are not converted: an Int16 passed for Damage is a mismatch and leaves it unchanged.
    const Passed* passed = std::get_if<Passed>(&value);
    if (!passed) return Result::TypeMismatch;
    member = *passed;
    return Result::Ok;
}

}  // namespace

Result Gildern::create(const component::Guid& interfaceId, void** object) noexcept {
    auto* const instance = new (std::nothrow) Gildern;
    if (!instance) return Result::Failed;
    const Result result = instance->queryInterface(interfaceId, object);
    // Drops the reference the object was born with. After a failed query it was the last one, so
    // this deletes the object.
    instance->release();
    return result;
}

Result Gildern::queryInterface(const component::Guid& interfaceId, void** object) noexcept {
    if (interfaceId == Dispatch::id || interfaceId == KRELVIN.defaultInterface.id) {
        *object = static_cast<Dispatch*>(this);
    } else if (interfaceId == Control::id) {
        *object = static_cast<Control*>(this);
    } else {
        *object = nullptr;
        return Result::NoInterface;
    }
    ++references_;
    return Result::Ok;
}

void Gildern::release() noexcept {
    if (--references_ == 0) delete this;
}

const component::TypeLibrary& Gildern::typeLibrary() const noexcept {
    return KRELVIN;
}

Result Gildern::get(component::DispatchId id, component::Value& value) const noexcept {
    const Property* property = findProperty(id);
    if (!property) return Result::MemberNotFound;
    value = std::visit([&](auto member) { return component::Value{record_.*member}; }, property->member);
    return Result::Ok;
}

Result Gildern::let(component::DispatchId id, const component::Value& value) noexcept {
    const Property* property = findProperty(id);
    if (!property) return Result::MemberNotFound;
    try {
        return std::visit([&](auto member) { return store(record_.*member, value); }, property->member);
    } catch (...) {
        return Result::Failed;  // No memory for a text. No exception may leave the library.
    }
}

template <void (Gildern::*onTick)()>
component::SiteTimer* Gildern::addTimer() {
    // A lambda without captures converts to the plain function pointer Tick, so the object travels
    // as the context and the method as a template argument.
    return &site_->addTimer([](void* self) noexcept { (static_cast<Gildern*>(self)->*onTick)(); }, this);
}

void Gildern::start(component::Site& site) noexcept {
    site_ = &site;
    Timer1 = addTimer<&Gildern::wear>();
    Timer2 = addTimer<&Gildern::switchWear>();
    Timer3 = addTimer<&Gildern::blink>();
    Timer1->setEnabled(false);
    Timer2->setInterval(switchInterval);
    Timer3->setInterval(firstBlink);
}

void Gildern::wear() {
    // Stops at the lowest value, where another decrement would overflow.
    if (record_.Damage > std::numeric_limits<std::int32_t>::min()) --record_.Damage;
}

void Gildern::switchWear() {
    // Settings that stay the same leave the count running, so an unbroken trip wears every 65 seconds.
    const bool onTrip = record_.intrack == component::Boolean::True;
    Timer1->setEnabled(onTrip);
    Timer1->setInterval(onTrip ? wearInterval : 0ms);
}

void Gildern::blink() {
    // Recomputed at each blink: Damage 100 gives 400 ms and 0 gives 1400 ms. From 140 upwards the
    // difference is no longer positive, so 1 ms is the floor.
    Timer3->setInterval(std::max(1400ms - 10ms * record_.Damage, 1ms));
    Shape1 = Shape1 == red ? green : red;
    site_->appearanceChanged();
}

}  // namespace marker
