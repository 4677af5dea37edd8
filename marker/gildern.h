#pragma once

#include "marker/truck_record.h"

namespace marker {

/// One truck: its record, and its dot on the map, which blinks the faster the better its condition.
/// While the truck is on a trip, it wears by itself.
class Gildern final : public component::Dispatch, public component::Control {
public:
    /// Creates an instance and hands out one of its interfaces.
    static component::Result create(const component::Guid& interfaceId, void** object) noexcept;
    static bool anyExists() { return instances_ > 0; }

    component::Result queryInterface(const component::Guid& interfaceId, void** object) noexcept override;
    void release() noexcept override;

    const component::TypeLibrary& typeLibrary() const noexcept override;
    component::Result get(component::DispatchId id, component::Value& value) const noexcept override;
    component::Result let(component::DispatchId id, const component::Value& value) noexcept override;

    void start(component::Site& site) noexcept override;
    component::Extent extent() const noexcept override { return size; }
    /// The marker holds its size, whatever the host asks for.
    void setExtent(component::Extent) noexcept override {}
    component::Appearance appearance() const noexcept override { return {black, Shape1}; }

private:
    static constexpr component::Extent size{135, 135};
    static constexpr component::Color black = 0;
    static constexpr component::Color red = 255;
    static constexpr component::Color green = 65280;

    Gildern() { ++instances_; }
    ~Gildern() { --instances_; }

    template <void (Gildern::*onTick)()>
    component::SiteTimer* addTimer();

    void wear();
    void switchWear();
    void blink();

    static inline int instances_ = 0;
    int references_ = 1;
    component::Site* site_ = nullptr;

    TruckRecord record_;
    component::Color Shape1 = red;           ///< The circle, by its fill colour.
    component::SiteTimer* Timer1 = nullptr;  ///< The wear timer.
    component::SiteTimer* Timer2 = nullptr;  ///< Switches the wear timer by `intrack`.
    component::SiteTimer* Timer3 = nullptr;  ///< The blink timer.
};

}  // namespace marker
