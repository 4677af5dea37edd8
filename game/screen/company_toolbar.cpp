/*
 * Builds the toolbar of the running game and carries out its buttons. Loans, charity, saving,
 * deleting and leaving are handled here with message boxes, while the report and the shop open as
 * dialogs. Help and the end of the game are handlers passed in by the owner.
 */
#include "game/screen/company_toolbar.h"

#include "game/model/loans.h"
#include "game/model/office.h"
#include "game/pictures/pictures.h"
#include "game/screen/failure_notices.h"

namespace game {

// The handlers capture `this` and use the members only when clicked, so the toolbar must stay at
// its address.
CompanyToolbar::CompanyToolbar(const RunningGame& game, GameDialogs& dialogs, const SavesFolder& saves,
                               ui::Handler showHelp, ui::Handler endGame)
    : Toolbar1{game.map,
               ImageList1,
               {
                   {"note", "Кредиты", [this] { borrowOrRepay(); }},
                   {"plan", "Сведения о компании", [this] { dialogs_.report.show(game_); }},
                   {"plus", "Купить машину", [this] { dialogs_.shop.show(game_); }},
                   {"blag", "Вложить деньги в благотворительность", [this] { giveToCharity(); }},
                   {"save", "Сохранить игру", [this] { saveGame(); }},
                   {"remove", "Удалить игру", [this] { deleteGame(); }},
                   {"help", "Помощь", std::move(showHelp)},
                   {"closer", "Закрыть", [this] { leaveGame(); }},
               }},
      game_{game},
      dialogs_{dialogs},
      saves_{saves},
      endGame_{std::move(endGame)} {}

void CompanyToolbar::borrowOrRepay() {
    // A company has one loan at a time: a new one is offered only when nothing is owed.
    if (game_.company.kredit == 0) {
        dialogs_.loan.show(game_);
    } else if (boxes_.ask(
                   {"Вы уже брали кредит. Хотите вернуть?", "Вы уже брали кредит", ui::Icon::Question})) {
        repayLoanEarly(game_.company);
    }
}

void CompanyToolbar::giveToCharity() {
    donate(game_.company,
           boxes_.input("Сколько вы хотите вложить в благотворительность", "Благотворительность"));
}

void CompanyToolbar::saveGame() {
    // A failed save returns here, so the success message cannot follow it.
    if (!saves_.save(game_.company, game_.fleet, SaveOrder::CompanyFirst)) return reportFailedSave(boxes_);
    boxes_.tell({"Игра сохранена", "Игра сохранена", ui::Icon::Information});
}

void CompanyToolbar::deleteGame() {
    if (!boxes_.ask({"Вы уверены?", "Удалить", ui::Icon::Question})) return;
    // The game ends only once its files are gone; after a failure, play goes on.
    if (!saves_.remove(game_.company.namer)) return reportFailure(boxes_, "Не удалось удалить игру");
    endGame_();
}

void CompanyToolbar::leaveGame() {
    if (boxes_.ask({"Вы уверены?", "Выход", ui::Icon::Question})) endGame_();
}

}  // namespace game
