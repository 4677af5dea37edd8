/*
 * Moves the game on by one minute per timer tick and applies what depends on the time: levy, truck
 * speeds, tax, loan and the losing check. The levy looks at the time before the minute advances,
 * while the month's end and the loan look at it afterwards. The losing check comes last, so it
 * sees the cash after all payments, and because gameOver closes the game.
 */
#include "game/screen/simulation/game_clock.h"

#include "game/model/calendar.h"
#include "game/model/truck_models.h"

namespace game {

using namespace std::chrono_literals;
using timers::milliseconds;

namespace {

constexpr auto gameMinute = 100ms;
constexpr int levyDay = 15;
constexpr double levyRate = 0.2;
constexpr double taxRate = 0.13;
constexpr Money lowestCash = -19999;

/// The speed table: the time of one step. A model that it does not know keeps the time that it has.
milliseconds stepTimeOf(const Truck& truck, milliseconds present) {
    // Damage() holds the remaining condition, not the wear. A truck 30 below perfectCondition
    // takes 30 ms longer for each step than its model's stepTime.
    const milliseconds wear = milliseconds{perfectCondition} - milliseconds{truck.Damage()};
    const std::string car = truck.car();
    if (truck.Damage() == 0) return 0ms;  // Stalled, until the wear takes the condition below zero.
    if (car == topModel) return 1ms;
    const TruckModel* const model = findModel(car);
    return model ? wear + milliseconds{model->stepTime} : present;
}

}  // namespace

GameClock::GameClock(Company& company, Fleet& fleet, View& view, timers::Queue& queue)
    : company_{company}, fleet_{fleet}, view_{view}, Timer1{queue, gameMinute, [this] { tick(); }} {}

void GameClock::tick() {
    collectCharityLevy();
    view_.showCashAndLicence();
    advanceMinute();
    setTruckSpeeds();
    closeMonthIfOver();
    view_.showDate();
    repayLoanIfDue();
    view_.showAge();
    endGameIfBankrupt();
}

void GameClock::collectCharityLevy() {
    // Midnight lasts for one tick: the tick that finds day 15 at 0:00 charges the levy, then
    // advances to 0:01, so the next one does not charge again.
    if (company_.day != levyDay || company_.chas != 0 || company_.minuta != 0) return;
    view_.announce("Деньги на благотворительность - " + numberText(company_.money * levyRate),
                   "Благотворительность");
    decrease(company_.money, company_.money * levyRate);
}

void GameClock::advanceMinute() {
    increase(company_.minuta, 1);
    if (company_.minuta > 59) {
        company_.minuta = 0;
        increase(company_.chas, 1);
    }
    // 23:59 on day 4 becomes 0:00 on day 5. The day may run past the month here; closeMonthIfOver
    // corrects that before the date is shown.
    if (company_.chas > 23) {
        company_.chas = 0;
        increase(company_.day, 1);
    }
}

void GameClock::setTruckSpeeds() {
    for (int n = 1; n <= fleet_.size(); ++n) {
        timers::Timer& tripTimer = fleet_.Timer2(n);
        // Set anew every game minute, so a changed condition soon reaches the trip timer. The
        // present interval is passed in for models outside the table.
        tripTimer.setInterval(stepTimeOf(fleet_.Gildern1(n), tripTimer.interval()));
    }
}

void GameClock::closeMonthIfOver() {
    if (company_.day <= daysIn(company_.mesjaz)) return;
    increase(company_.god, 1);
    // Months count from 1: month 4 gives 4 % 12 + 1 = 5, and month 12 gives 12 % 12 + 1 = 1.
    company_.mesjaz = static_cast<std::int16_t>(company_.mesjaz % monthsInYear + 1);
    company_.day = 1;

    view_.announce("В этом месяце налог на доходы составил " + numberText(company_.money * taxRate) + " ",
                   "Налоги");
    // The base is all the cash in hand, not the month's earnings: 10000 becomes 8700.
    decrease(company_.money, company_.money * taxRate);
    company_.lic = noLicence;
}

void GameClock::repayLoanIfDue() {
    // This holds for every tick of the due day. Clearing kredit after the first one makes the
    // others subtract nothing.
    if (company_.day != company_.dkredit || company_.mesjaz != company_.mkredit) return;
    decrease(company_.money, company_.kredit);
    company_.kredit = 0;
}

void GameClock::endGameIfBankrupt() {
    // A balance of exactly -19999 still plays on; -20000 loses.
    if (company_.money >= lowestCash) return;
    view_.announce("Вы проиграли. У Вас кончились деньги", "Вы поиграли");
    view_.gameOver();
}

}  // namespace game
