/*
 * Shows the company report and sells the licence from the same window. The text is built once in
 * the constructor, so a licence bought here does not alter the report on display.
 */
#include "game/dialogs/report_dialog.h"

#include "game/model/office.h"

namespace game {

namespace {

constexpr ui::Design design{.caption = "Сведения о компании",
                            .size = {6030, 2865},
                            .place = ui::Point{2760, 3630},
                            .closable = false,
                            .font = ui::boldFont};

}  // namespace

Dialog::Dialog(const RunningGame& game) : GameDialog{game, design} {
    Text1.setContents(companyReport(game.company));
}

void Dialog::sellLicence() {
    constexpr std::string_view title = "Лицензия на международные грузоперевозки";
    // A company that has its licence is told so and never reaches the question, so it can't pay
    // twice here.
    if (!lacksLicence(game_.company)) return boxes().tell({"У вас есть лицензия", title, ui::Icon::Error});

    const std::string question = "Лицензия стоит " + numberText(licencePrice(game_.company)) + ". Купить?";
    if (boxes().ask({question, title, ui::Icon::Question})) buyLicence(game_.company);
}

}  // namespace game
