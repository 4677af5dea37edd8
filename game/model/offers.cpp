/*
 * Draws loads and sends trucks off with them. `drawOffer` repeats the draw for a road train until
 * it hits the city of its route sheet, while other trucks take the first result. `offerTo` has no
 * randomness of its own, so the same arguments give the same offer.
 */
#include "game/model/offers.h"

#include "game/model/trailers.h"

namespace game {

namespace {

/// Each attempt finds a road train's city with a chance of at least 1 in 18.
constexpr int mostAttempts = 1000;

/// Where a load goes when the drawn city is closed.
constexpr const City& substituteCity = cities[1];
// Stops the build if a change to the city table moves another city to this index.
static_assert(substituteCity.name == "Нижний Новгород");

std::string_view categoryOf(Money price, std::int32_t trailer) {
    // Checked before the price, so a car carrier's load is called this at any value.
    if (trailer == carCarrier) return "Машины";
    if (price < 30000) return "Товар низшей категории";
    if (price < 80000) return "Товар средний";
    return "Товар высшей категории";
}

Offer drawOnce(Dice& dice, const Company& company, const Truck& truck) {
    const int extra = dice.below(1000);
    dice.reseed();
    const City& drawn = cities.at(static_cast<std::size_t>(dice.below(cities.size())));
    return offerTo(drawn.isOpenTo(company) ? drawn : substituteCity, truck.dlina(), company.mesjaz, extra);
}

}  // namespace

Offer offerTo(const City& city, std::int32_t trailer, int month, int extra) {
    const Money base = rounded(extra + 10000.0 * trailer);
    // With price class 2, trailer 2, month 3 and an extra of 500, this is 20000 + 20500 + 10000 +
    // 15000 = 65500.
    const Money price = rounded(10000.0 * city.priceClass + base + 10000 + 5000 * month);
    return {city.name, price, categoryOf(price, trailer)};
}

std::optional<Offer> drawOffer(Dice& dice, const Company& company, const Truck& truck) {
    if (truck.dlina() != roadTrain) return drawOnce(dice, company, truck);

    const City* const wanted = truck.marshlist();
    // A closed city would be replaced in every draw and could never match.
    if (!wanted || !wanted->isOpenTo(company)) return std::nullopt;
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        const Offer offer = drawOnce(dice, company, truck);
        if (offer.destination == wanted->name) return offer;
    }
    return std::nullopt;
}

bool isSalaryEnough(const Offer& offer, double salary) {
    // A price of 65500 calls for at least 13100.
    return offer.price * 0.2 <= salary;
}

void loadTruck(Company& company, Truck& truck, const Offer& offer, double salary) {
    decrease(company.money, salary);
    truck.setIntrack(true);
    truck.setPrubul(offer.price);
    truck.setPoezdka(offer.destination);
}

}  // namespace game
