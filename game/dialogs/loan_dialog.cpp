/*
 * Collects an amount, a day and a month and turns them into a loan. Both text boxes are corrected
 * on each change, the day with regard to the chosen month, and `borrow` checks all three again
 * before it takes the loan and closes.
 */
#include "game/dialogs/loan_dialog.h"

#include "game/model/calendar.h"
#include "game/model/loans.h"

namespace game {

Form3::Form3(const RunningGame& game)
    : GameDialog{game, {.caption = "Кредиты", .size = {5775, 1500}, .closable = false}} {
    for (const std::string_view month : Combo2) Combo1.add(month);
    Text1.onChange = [this] { Text1.correct(correctedAmount(Text1.contents())); };
    Text2.onChange = [this] { Text2.correct(correctedDay(Text2.contents(), chosenMonth())); };
    Text1.setFocus();
}

std::optional<int> Form3::chosenMonth() const {
    // List positions start at 0 and months at 1, so the third entry is month 3.
    const int month = Combo1.ListIndex() + 1;
    return isMonth(month) ? std::optional{month} : std::nullopt;
}

void Form3::borrow() {
    const auto month = chosenMonth();
    const auto day = parseNumber(Text2.contents());
    const auto amount = parseNumber(Text1.contents());
    // The first unusable field gets the focus and the window stays open, with nothing borrowed.
    if (!month || !canFallDueIn(game_.company, *month)) return Combo1.setFocus();
    if (!day) return Text2.setFocus();
    if (!amount) return Text1.setFocus();
    takeLoan(game_.company, *amount, *day, *month);
    unload();
}

}  // namespace game
