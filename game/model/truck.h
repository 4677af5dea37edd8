#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/cities.h"
#include "platform/component/hosted_control.h"

namespace game {

/// What `licence` and `poezdka` hold when they name no city.
inline constexpr std::string_view none = "none";

inline constexpr std::int32_t perfectCondition = 100;

/// One truck: a typed view of its marker, which holds the truck's record, and what the game keeps beside it.
class Truck {
public:
    explicit Truck(component::HostedControl& marker) : marker_{marker} {}
    Truck(const Truck&) = delete;
    Truck& operator=(const Truck&) = delete;

    std::string NickName() const;  ///< The driver's name.
    std::int32_t Damage() const;   ///< The condition: 100 is perfect, and at exactly 0 the truck stalls.
    bool intrack() const;          ///< True from the loading until the truck is back at the base.
    std::int32_t prubul() const;   ///< The value of the cargo on board.
    std::string city() const;      ///< The base's name, or the name of the road being driven.
    std::string car() const;       ///< The model.
    std::int32_t dlina() const;    ///< The code of the attached trailer.
    std::string licence() const;   ///< The city of the route sheet, or `none`.
    std::string poezdka() const;   ///< The destination of the trip, or `none`.
    std::int16_t priceP() const;   ///< The sum of the codes of the extra trailers owned.

    void setNickName(std::string_view name);
    void setDamage(std::int32_t condition);
    void setIntrack(bool onTrip);
    void setPrubul(std::int32_t value);
    void setCity(std::string_view place);
    void setCar(std::string_view model);
    void setDlina(std::int32_t trailer);
    void setCardrive(bool flag);  ///< `cardrive` is cleared at the purchase and never read.
    void setLicence(std::string_view cityName);
    void setPoezdka(std::string_view cityName);
    void setPriceP(std::int16_t trailers);

    float Left() const { return marker_.Left(); }       ///< The marker's left edge on the map, in twips.
    float Top() const { return marker_.Top(); }         ///< The marker's top edge.
    bool Visible() const { return marker_.Visible(); }  ///< False once the driver is fired.
    /// Puts the marker at a new place.
    void Move(float left, float top) { marker_.Move(left, top); }
    void moveTo(Position place) { Move(static_cast<float>(place.left), static_cast<float>(place.top)); }
    void setVisible(bool visible) { marker_.setVisible(visible); }

    bool standsOn(Position place) const {
        return Left() == static_cast<float>(place.left) && Top() == static_cast<float>(place.top);
    }

    /// The city of the truck's route sheet; null without one.
    const City* marshlist() const { return findCity(licence()); }

    bool isAtBase() const { return city() == baseCity; }
    bool isNamed() const { return !listEntry.empty(); }
    /// Ready for a load or a repair.
    bool isIdle() const { return isAtBase() && !intrack() && isNamed(); }

    std::string listEntry;  ///< Its text in the truck list; blank once the driver is fired.
    std::string fileName;   ///< Its file in the saved game; empty until it is first saved.

private:
    component::HostedControl& marker_;
};

}  // namespace game
