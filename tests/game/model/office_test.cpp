/*
 * Checks three office jobs on companies built in place: the exact text of the report, the licence
 * price by month and what a donation takes from the cash.
 */
#include "game/model/office.h"

#include "tests/support/rules_test.h"

namespace game {
namespace {

TEST(Office, TheReportKeepsItsBlanksAndSpellings) {
    const Company company{.kredit = 100000,
                          .mashina = 3,
                          .perevozka = 4,
                          .sperevozka = 90000,
                          .mesjaz = 2,
                          .dkredit = 15,
                          .mkredit = 3,
                          .god = 13,
                          .namer = "Анна"};
    // A positive number brings a blank of its own, as in numberText, so two blanks stand before 13
    // and 100000.
    EXPECT_EQ(companyReport(company),
              "начальник компании Анна; компания существует  13 месяцев; текущий месяц -  2; всего машин -  3; "
              "количество выполненых перевозок -  4; стоимость всех выполненых перевозок -  90000; "
              "кредит на сумму  100000 до  15   3 месяца ");
}

TEST(Office, TheLicenceCostsMoreEachMonth) {
    // The price is 50000 plus 5000 times the month: July gives 50000 + 7 * 5000 = 85000.
    for (const auto& [month, price] :
         {std::pair<std::int16_t, Money>{1, 55000}, {3, 65000}, {7, 85000}, {12, 110000}}) {
        EXPECT_EQ(licencePrice({.mesjaz = month}), price);
    }
}

TEST(Office, OnlyAPositiveNumberIsDonated) {
    // The cash left is rounded to even: 999.5 becomes 1000 and 998.5 becomes 998. A donation may
    // exceed the cash, as 5000 does.
    for (const auto& [typed, cash] : {std::pair{" 250 ", 750},
                                      {"0.5", 1000},
                                      {"1.5", 998},
                                      {"5000", -4000},
                                      {"-100", 1000},
                                      {"всё", 1000},
                                      {"", 1000},
                                      {"1e10", 1000}}) {
        Company company{.money = 1000};
        // typed is a structured binding, which some compilers refuse to capture by its own name.
        handlers::attempt([&company, text = typed] { donate(company, text); });
        EXPECT_EQ(company.money, cash) << typed;
    }
}

}  // namespace
}  // namespace game
