#pragma once

#include <optional>
#include <string>

#include "game/model/company.h"

namespace game {

/// What the amount box makes of a typed text: no minus sign, no blanks around it, at most 150000.
std::string correctedAmount(std::string_view typed);

/// What the day box makes of a typed text: a day of the chosen month, and nothing while none is chosen.
std::string correctedDay(std::string_view typed, std::optional<int> month);

/// The current month will not do: the clock could not tell this year's date from next year's.
bool canFallDueIn(const Company& company, int month);

/// Pays out the amount and records it with 80 % for each month up to the next coming of `month`. The day is
/// brought into that month, or the loan would never fall due.
void takeLoan(Company& company, double amount, double day, int month);

/// Repays the loan before its date, whatever the cash.
void repayLoanEarly(Company& company);

}  // namespace game
