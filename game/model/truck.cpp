/*
 * Passes a truck's record to and from its marker, so `Truck` keeps no copy of these values. A
 * getter asks the marker for a property by its dispatch identifier, and a setter hands the new
 * value over in the same way. Text is UTF-16 on the marker's side and UTF-8 in the game, and truth
 * values cross as `Boolean`. The setters check nothing, so the ranges and spellings are up to
 * their callers.
 */
#include "game/model/truck.h"

#include "platform/system/text.h"

namespace game {

namespace {

using component::Boolean;
using component::Text;

/// The dispatch identifiers of the marker's properties.
namespace id {
// These numbers are how a property is found: a wrong one would reach another property, whatever
// the constant is called.
constexpr component::DispatchId NickName = 0x40030000;
constexpr component::DispatchId Damage = 0x40030001;
constexpr component::DispatchId intrack = 0x40030002;
constexpr component::DispatchId prubul = 0x40030003;
constexpr component::DispatchId city = 0x40030004;
constexpr component::DispatchId car = 0x40030005;
constexpr component::DispatchId dlina = 0x40030006;
constexpr component::DispatchId cardrive = 0x40030007;
constexpr component::DispatchId licence = 0x40030008;
constexpr component::DispatchId poezdka = 0x40030009;
constexpr component::DispatchId priceP = 0x4003000A;
}  // namespace id

Boolean toBoolean(bool value) {
    return value ? Boolean::True : Boolean::False;
}

}  // namespace

std::string Truck::NickName() const {
    return sys::toUtf8(marker_.get<Text>(id::NickName));
}

std::int32_t Truck::Damage() const {
    return marker_.get<std::int32_t>(id::Damage);
}

// Anything but `True` reads as false.
bool Truck::intrack() const {
    return marker_.get<Boolean>(id::intrack) == Boolean::True;
}

std::int32_t Truck::prubul() const {
    return marker_.get<std::int32_t>(id::prubul);
}

std::string Truck::city() const {
    return sys::toUtf8(marker_.get<Text>(id::city));
}

std::string Truck::car() const {
    return sys::toUtf8(marker_.get<Text>(id::car));
}

std::int32_t Truck::dlina() const {
    return marker_.get<std::int32_t>(id::dlina);
}

std::string Truck::licence() const {
    return sys::toUtf8(marker_.get<Text>(id::licence));
}

std::string Truck::poezdka() const {
    return sys::toUtf8(marker_.get<Text>(id::poezdka));
}

// Sixteen bits wide, unlike the other numbers, and `setPriceP` passes the same width. The largest
// sum of codes is 4 + 10 = 14.
std::int16_t Truck::priceP() const {
    return marker_.get<std::int16_t>(id::priceP);
}

void Truck::setNickName(std::string_view name) {
    marker_.let(id::NickName, sys::toUtf16(name));
}

void Truck::setDamage(std::int32_t condition) {
    marker_.let(id::Damage, condition);
}

void Truck::setIntrack(bool onTrip) {
    marker_.let(id::intrack, toBoolean(onTrip));
}

void Truck::setPrubul(std::int32_t value) {
    marker_.let(id::prubul, value);
}

// `isAtBase` compares this text with `baseCity`, so the base must be spelt exactly so.
void Truck::setCity(std::string_view place) {
    marker_.let(id::city, sys::toUtf16(place));
}

void Truck::setCar(std::string_view model) {
    marker_.let(id::car, sys::toUtf16(model));
}

void Truck::setDlina(std::int32_t trailer) {
    marker_.let(id::dlina, trailer);
}

void Truck::setCardrive(bool flag) {
    marker_.let(id::cardrive, toBoolean(flag));
}

// `marshlist` looks this name up among the cities; `none` stands for no route sheet.
void Truck::setLicence(std::string_view cityName) {
    marker_.let(id::licence, sys::toUtf16(cityName));
}

void Truck::setPoezdka(std::string_view cityName) {
    marker_.let(id::poezdka, sys::toUtf16(cityName));
}

void Truck::setPriceP(std::int16_t trailers) {
    marker_.let(id::priceP, trailers);
}

}  // namespace game
