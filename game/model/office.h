#pragma once

#include <string>

#include "game/model/company.h"

/// The company's paperwork: its report, its licence and its gifts.
namespace game {

std::string companyReport(const Company& company);

/// True only for the no-licence token. Any other text counts as a licence here, though it opens no city.
bool lacksLicence(const Company& company);
/// The licence costs more each month, and lapses at the month's end.
Money licencePrice(const Company& company);
void buyLicence(Company& company);

/// Gives the typed amount to charity. A negative amount does nothing, like a text that is no number.
void donate(Company& company, std::string_view typedAmount);

}  // namespace game
