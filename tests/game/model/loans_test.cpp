/*
 * Tests the loan terms and the corrections applied to the amount and day boxes. The corrections
 * return the text to show, and takeLoan works on numbers and brings the day into the month itself.
 */
#include "game/model/loans.h"

#include "tests/support/rules_test.h"

namespace game {
namespace {

TEST(Loans, InterestRunsToTheNextComingOfTheMonthAndTheDayIsBroughtIntoIt) {
    struct Row {
        std::int16_t now;
        double amount, day;
        int month;
        Money debt, cash;
        int dueDay;
    };
    // Each month adds 80 percent of the amount: 10000 from month 3 to 5 is 10000 + 2 * 8000 =
    // 26000. A month already past means next year, so 11 to 2 counts three. Sums are rounded, with
    // 200.5 going to the even 200.
    for (const Row& row : {Row{3, 10000, 15, 5, 26000, 10100, 15},
                           {1, 150000, 31, 12, 1470000, 150100, 31},
                           {1, 100.5, 0.4, 2, 181, 200, 1},
                           {11, 1000, 0, 2, 3400, 1100, 1},
                           {5, 1000, 31, 4, 9800, 1100, 30},
                           {1, 0, 2.5, 2, 0, 100, 2}}) {
        Company company{.money = 100, .mesjaz = row.now};
        takeLoan(company, row.amount, row.day, row.month);
        EXPECT_EQ(std::tuple(company.kredit, company.money, company.dkredit, company.mkredit),
                  std::tuple(row.debt, row.cash, row.dueDay, row.month));
    }
}

TEST(Loans, TheAmountBoxSettlesOnAnAmountThatTheBankLends) {
    // The sign is dropped before the limit of 150000 applies. Text that is no usable number, such
    // as 1e999, is only trimmed.
    for (const auto& [typed, shown] : {std::pair{"-500", "500"},
                                       {"150000", "150000"},
                                       {"150000.1", "150000"},
                                       {"-999999", "150000"},
                                       {" 12.50 ", "12.50"},
                                       {"-", "-"},
                                       {"много ", "много"},
                                       {"1e999", "1e999"}}) {
        EXPECT_EQ(correctedAmount(typed), shown);
    }
}

TEST(Loans, TheDayBoxSettlesOnADayOfTheChosenMonth) {
    for (const auto& [typed, month, shown] : {std::tuple{"35", 1, "31"},
                                              {"35", 4, "30"},
                                              {"-35", 2, "28"},
                                              {" 0", 1, "1"},
                                              {"00", 1, "00"},
                                              {"-7", 1, "7"}}) {
        EXPECT_EQ(correctedDay(typed, month), shown);
    }
    // Without a month there is no last day to check against, so the box is emptied.
    EXPECT_EQ(correctedDay("5", std::nullopt), "");
}

}  // namespace
}  // namespace game
