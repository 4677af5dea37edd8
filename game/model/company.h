#pragma once

#include <string>
#include <string_view>

#include "game/model/numbers.h"

namespace game {

// The two states of the international licence, as `Company::lic` and the company file hold them.
inline constexpr std::string_view licenceHeld = "international-haulage-licence:granted-until-month-ends";
inline constexpr std::string_view noLicence = "international-haulage-licence:not-granted-for-now.";
static_assert(licenceHeld.size() == 54 && noLicence.size() == 50);

/// The company state. It belongs to the program and outlives each game.
struct Company {
    Money money = 0;              ///< The cash.
    Money kredit = 0;             ///< The loan still to repay; 0 for none.
    std::int32_t mashina = 0;     ///< The number of trucks bought.
    std::int32_t perevozka = 0;   ///< The number of deliveries made.
    std::int32_t sperevozka = 0;  ///< The total value of those deliveries.
    std::int16_t chas = 0;        ///< The hour.
    std::int16_t minuta = 0;      ///< The minute.
    std::int16_t day = 0;         ///< The day of the month.
    std::int16_t mesjaz = 0;      ///< The month; 1 is January.
    std::string lic{};            ///< The state of the international licence.
    std::int16_t dkredit = 0;     ///< The day on which the loan falls due.
    std::int16_t mkredit = 0;     ///< The month in which the loan falls due.
    std::int16_t god = 0;         ///< The company's age in months.
    std::string namer{};          ///< The player's name.

    /// A new company at midnight of the first of January, with no cash and no licence.
    static Company foundedBy(const std::string& player) {
        return {.day = 1, .mesjaz = 1, .lic = std::string{noLicence}, .namer = player};
    }

    bool holdsLicence() const { return lic == licenceHeld; }

    bool operator==(const Company&) const = default;
};

}  // namespace game
