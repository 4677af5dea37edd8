/*
 * Corrects what is typed for a loan, pays the loan out and takes it back.
 */
#include "game/model/loans.h"

#include <algorithm>

#include "game/model/calendar.h"
#include "platform/system/text.h"

namespace game {

namespace {

constexpr int largestLoan = 150000;
constexpr double monthlyInterest = 0.8;

/// A text that is no number stays as typed, for the button to refuse.
std::string withoutSignUpTo(std::string_view typed, int limit) {
    // A text that is no number counts as 0 here and so passes the limit unchanged.
    const double number = parseNumber(typed).value_or(0);
    if (std::abs(number) > limit) return std::to_string(limit);
    // "-500" becomes "500"; trimming drops the blank that `numberText` puts before it.
    return std::string{number < 0 ? sys::trimmed(numberText(-number)) : sys::trimmed(typed)};
}

}  // namespace

std::string correctedAmount(std::string_view typed) {
    return withoutSignUpTo(typed, largestLoan);
}

std::string correctedDay(std::string_view typed, std::optional<int> month) {
    if (!month) return "";
    const std::string day = withoutSignUpTo(typed, daysIn(*month));
    return day == "0" ? "1" : day;
}

bool canFallDueIn(const Company& company, int month) {
    return month != company.mesjaz;
}

void takeLoan(Company& company, double amount, double day, int month) {
    // Adding a year keeps the difference positive across New Year: from November to February it is
    // 2 - 11 + 12 = 3.
    const int interestMonths = (month - company.mesjaz + monthsInYear) % monthsInYear;
    // The interest is simple: 10000 over three months makes 10000 + 3 * 10000 * 0.8 = 34000.
    company.kredit = rounded(amount + (interestMonths * amount) * monthlyInterest);
    increase(company.money, amount);
    company.dkredit = rounded<std::int16_t>(std::clamp<double>(day, 1, daysIn(month)));
    company.mkredit = static_cast<std::int16_t>(month);
}

void repayLoanEarly(Company& company) {
    company.dkredit = 0;
    company.mkredit = 0;
    // Reads the debt, which may be cleared only afterwards.
    decrease(company.money, company.kredit);
    company.kredit = 0;
}

}  // namespace game
