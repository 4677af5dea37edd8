/*
 * Checks what the game clock does to the company and the trucks as simulated time passes. Each
 * test sets fields, advances the shared queue by game minutes and compares the fields, a timer
 * interval or the announcements. The fixture is also the view passed to the clock, so what the
 * clock reports lands in notices and lost. Stopping one minute before an event and then stepping
 * over it pins down its moment.
 */
#include "game/screen/simulation/game_clock.h"

#include "tests/support/rules_test.h"

namespace game {
namespace {

class Clock : public RulesTest, private GameClock::View {
protected:
    // Drops earlier notices too, so a table row sees only what its own date brings.
    void setDate(std::int16_t day, std::int16_t month, std::int16_t hour, std::int16_t minute) {
        std::tie(company.day, company.mesjaz, company.chas, company.minuta) =
            std::tie(day, month, hour, minute);
        notices.clear();
    }

    std::vector<std::string> notices;
    bool lost = false;

private:
    void announce(std::string_view text, std::string_view title) override {
        notices.push_back(std::string{title}.append("|").append(text));
    }
    void showCashAndLicence() override {}
    void showDate() override {}
    void showAge() override {}
    void gameOver() override { lost = true; }

    // Declared last, so notices and lost exist before the clock that reports into them and are
    // destroyed after it.
    GameClock clock_{company, fleet, *this, queue};
};

// Midnight alone brings no levy; it comes once in the next five minutes. A fifth of 1001 is
// announced unrounded as 200.2, and the 800.8 left becomes 801.
TEST_F(Clock, TheLevyTakesAFifthOnceOnTheFifteenth) {
    for (const auto& [cash, named, left] :
         {std::tuple{12345, " 2469", 9876}, {1001, " 200.2", 801}, {-5000, "-1000", -4000}}) {
        company.money = cash;
        setDate(14, 3, 23, 59);
        queue.advance(gameMinute);
        EXPECT_THAT(notices, IsEmpty());
        queue.advance(5 * gameMinute);
        EXPECT_THAT(notices,
                    ElementsAre(std::string{"Благотворительность|Деньги на благотворительность - "} + named));
        EXPECT_EQ(company.money, left);
    }
}

// The remainder is rounded, not the tax: 50 - 6.5 = 43.5 gives 44, while 150 - 19.5 = 130.5 gives
// 130.
TEST_F(Clock, TaxIsRoundedHalfToEven) {
    for (const auto& [cash, named, left] :
         {std::tuple{10000, " 1300 ", 8700}, {50, " 6.5 ", 44}, {150, " 19.5 ", 130}, {-100, "-13 ", -87}}) {
        company.money = cash;
        setDate(31, 1, 23, 59);
        queue.advance(gameMinute);
        EXPECT_THAT(notices,
                    ElementsAre(std::string{"Налоги|В этом месяце налог на доходы составил "} + named));
        EXPECT_EQ(company.money, left);
    }
}

TEST_F(Clock, AYearMeetsEveryLevyTaxLapseAndTheLoanDate) {
    company.money = 10'000'000;
    company.kredit = 26000;
    company.dkredit = 5;
    company.mkredit = 3;
    Money cash = company.money;
    for (int month = 1; const int days : {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}) {
        SCOPED_TRACE(month);
        company.lic = licenceHeld;
        notices.clear();
        // Stops at 23:59 on the 4th, so the next minute is the start of the loan's day.
        queue.advance(4 * 1440 * gameMinute - gameMinute);
        EXPECT_EQ(company.kredit, month <= 3 ? 26000 : 0);
        queue.advance(gameMinute);
        EXPECT_EQ(company.kredit, month < 3 ? 26000 : 0);
        queue.advance((days - 4) * 1440 * gameMinute - gameMinute);
        EXPECT_EQ(std::tuple(company.mesjaz, company.day, company.chas, company.minuta),
                  std::tuple(month, days, 23, 59));
        EXPECT_TRUE(company.holdsLicence());

        queue.advance(gameMinute);
        if (month == 3) cash -= 26000;
        // The levy precedes the tax and each result is rounded: in January 10000000 becomes
        // 8000000, then 6960000.
        for (const double rate : {0.2, 0.13}) cash = rounded(cash - cash * rate);
        EXPECT_EQ(std::tuple(company.money, company.god, company.lic), std::tuple(cash, month++, noLicence));
        EXPECT_THAT(notices, ElementsAre(testing::StartsWith("Благо"), testing::StartsWith("Налоги")));
    }
    EXPECT_EQ(std::tuple(company.day, company.mesjaz, company.dkredit, company.mkredit),
              std::tuple(1, 1, 5, 3));
}

// The interval is a base per model plus what the condition lacks to 100, as in 60 + 50 = 110 for
// Scania, with 65535 as the ceiling. SuperMersedes does not follow that sum, and kamaz shows that
// names are case-sensitive.
TEST_F(Clock, SpeedFollowsModelAndCondition) {
    Truck& truck = addTruck(fleet);
    for (const auto& [model, condition, interval] : {std::tuple{"Kamaz", 100, 80ms},
                                                     {"Scania", 50, 110ms},
                                                     {"Volvo", 99, 51ms},
                                                     {"Daf", 1, 139ms},
                                                     {"Mersedes", 100, 30ms},
                                                     {"kamaz", 100, 30ms},
                                                     {"SuperMersedes", 7, 1ms},
                                                     {"SuperMersedes", 0, 0ms},
                                                     {"Kamaz", -1, 181ms},
                                                     {"Kamaz", -mostMoney, 65535ms}}) {
        truck.setCar(model);
        truck.setDamage(condition);
        queue.advance(gameMinute);
        EXPECT_EQ(fleet.Timer2(1).interval(), interval) << model << " " << condition;
    }
}

// At condition 30 the interval is 150 ms, so 1500 ms hold 10 ticks. The clock's repeated updates
// must not restart the count while the interval stays the same.
TEST_F(Clock, ATruckSlowerThanTheClockStillTicks) {
    addTruck(fleet).setDamage(30);
    queue.advance(gameMinute);
    int ticks = 0;
    fleet.onTripTick = [&](const Truck& truck) { ticks += truck.isNamed() ? 1 : 0; };
    queue.advance(1500ms);
    EXPECT_EQ(ticks, 10);
}

TEST_F(Clock, TheGameIsLostAtMinusTwentyThousand) {
    company.money = -19999;
    queue.advance(gameMinute);
    EXPECT_FALSE(lost);
    company.money = -20000;
    queue.advance(gameMinute);
    EXPECT_TRUE(lost);
    EXPECT_THAT(notices, ElementsAre("Вы поиграли|Вы проиграли. У Вас кончились деньги"));
}

}  // namespace
}  // namespace game
