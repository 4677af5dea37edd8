/*
 * Turns a company into the lines of its file and back. Writing and reading both go through
 * `forEachNumber`, so they cannot disagree about the order.
 */
#include "game/saves/company_file.h"

#include "game/model/calendar.h"
#include "game/saves/line_reader.h"

namespace game {

namespace {

/// Visits the twelve numbers in the order of their lines.
template <class AnyCompany, class Visit>
void forEachNumber(AnyCompany& company, Visit visit) {
    // This order is the file format: moving a line would make existing saves load into the wrong
    // members.
    visit(company.god);
    visit(company.money);
    visit(company.kredit);
    visit(company.dkredit);
    visit(company.mkredit);
    visit(company.chas);
    visit(company.minuta);
    visit(company.day);
    visit(company.mesjaz);
    visit(company.perevozka);
    visit(company.sperevozka);
    visit(company.mashina);
}

template <class Spell>
std::string encode(const Company& company, Spell spell) {
    sys::Lines lines;
    forEachNumber(company, [&](std::int32_t number) { lines.push_back(spell(number)); });
    lines.push_back(company.lic);
    return sys::encodeLines(lines);
}

}  // namespace

std::string encodeCompany(const Company& company) {
    return encode(company, numberText);
}

std::string encodeNewCompany() {
    return encode(Company::foundedBy(""), [](std::int32_t number) { return std::to_string(number); });
}

std::optional<Company> decodeCompany(std::string_view bytes, const std::string& player) {
    LineReader reader{sys::decodeLines(bytes)};
    Company company{.namer = player};
    // A bad line does not stop the reading; the reader remembers it until the check below, which
    // also refuses a number that is no month.
    forEachNumber(company, [&](auto& number) { reader.whole(number); });
    company.lic = reader.text();
    if (!reader.isSound() || !isMonth(company.mesjaz)) return std::nullopt;
    return company;
}

}  // namespace game
