/*
 * Carries out the purchases and changes that the player makes for the trucks. The functions work
 * directly on the company's cash and the truck's record, and each price is computed apart from the
 * purchase, so that it can be shown beforehand. Where a purchase charges first, an overflow of the
 * cash ends it before the truck is touched.
 */
#include "game/model/garage.h"

#include "platform/system/text.h"

namespace game {

namespace {

/// Whether the place lies in the square around the city's circle, edges included.
bool hits(const City& city, double x, double y) {
    // Тула, with its corner at 8400, 7560 and a diameter of 255, is hit from 8400 to 8655 across
    // and from 7560 to 7815 down.
    const auto [left, top] = city.circle;
    return x >= left && x <= left + city.diameter && y >= top && y <= top + city.diameter;
}

}  // namespace

void buyTruck(Company& company, Fleet& fleet, const TruckModel& model, std::string_view typedName) {
    std::string_view driver = sys::trimmed(typedName);
    if (driver.empty()) driver = "Водитель";

    decrease(company.money, model.price);
    Truck& truck = fleet.add(driver);
    truck.setCar(model.name);
    truck.setCardrive(false);
    truck.setCity(baseCity);
    truck.setDamage(perfectCondition);
    truck.setDlina(singleTrailer);
    truck.setIntrack(false);
    truck.setLicence(none);
    truck.setNickName(driver);
    truck.setPoezdka(none);
    truck.setPrubul(0);
    truck.setVisible(true);
    truck.moveTo(baza);
    increase(company.mashina, 1);
}

double repairCost(const Truck& truck, const TruckModel& model) {
    std::int32_t lacking = perfectCondition;
    decrease(lacking, truck.Damage());
    // A truck that lacks 25 points of condition pays 10000 if its model costs 40000.
    return lacking / 100.0 * model.price;
}

void repair(Company& company, Truck& truck, const TruckModel& model) {
    decrease(company.money, repairCost(truck, model));
    truck.setDamage(perfectCondition);
}

void changeModel(Company& company, Truck& truck, const TruckModel& newModel) {
    // `Damage` counts what is left, not what is broken: at 60, a model priced 50000 brings in
    // 30000. A model that is not found brings in nothing.
    if (const TruckModel* oldModel = findModel(truck.car())) {
        increase(company.money, truck.Damage() / 100.0 * oldModel->price);
    }
    decrease(company.money, newModel.price);
    truck.setDamage(perfectCondition);
    truck.setCar(newModel.name);
}

void fireDriver(Truck& truck) {
    truck.Move(0, truck.Top());
    truck.setDamage(0);
    // Hidden but not removed, so the numbers of the trucks after it do not shift.
    truck.setVisible(false);
    truck.listEntry.clear();
}

std::optional<Money> trailerPriceDue(const Truck& truck, Trailer extra) {
    if (!isSumOfTrailers(truck.priceP())) return std::nullopt;
    return includesTrailer(truck.priceP(), extra) ? 0 : priceOf(extra);
}

void buyTrailer(Company& company, Truck& truck, Trailer extra, std::optional<Money> priceDue) {
    // An empty result never equals a price, so this also turns away a truck whose `priceP` is no
    // sum of trailers.
    const bool truckLacksIt = trailerPriceDue(truck, extra) == priceOf(extra);
    if (priceDue == 0 || !truckLacksIt) return;
    decrease(company.money, priceDue.value_or(0));
    // `priceP` is the sum of the trailers owned, so adding this one records it.
    truck.setPriceP(static_cast<std::int16_t>(truck.priceP() + extra));
}

void attachTrailer(Truck& truck, Trailer trailer) {
    if (truck.isAtBase()) truck.setDlina(trailer);
}

const City* routeSheetOnOffer(const Company& company, const Truck& truck, float x, float y) {
    if (!truck.isAtBase() || truck.dlina() != roadTrain) return nullptr;
    for (const City& city : cities) {
        // The comparison is by address: the city of the sheet that the truck already has is not
        // offered again.
        if (hits(city, x, y) && city.isOpenTo(company) && &city != truck.marshlist()) return &city;
    }
    return nullptr;
}

Money routeSheetPrice(const City& city) {
    // Takes the index from the address, so the city must be an element of `cities`, not a copy.
    // Тула costs 1000 and Казань, the third, 3000.
    return static_cast<Money>(&city - cities.data() + 1) * 1000;
}

void buyRouteSheet(Company& company, Truck& truck, const City& city) {
    decrease(company.money, routeSheetPrice(city));
    truck.setLicence(city.name);
}

}  // namespace game
