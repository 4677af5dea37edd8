#pragma once

#include "game/dialogs/loan_dialog.h"
#include "game/dialogs/offer_dialog.h"
#include "game/dialogs/report_dialog.h"
#include "game/dialogs/shop_dialog.h"
#include "game/dialogs/trade_in_dialog.h"
#include "game/dialogs/trailer_dialog.h"
#include "platform/ui/form_slot.h"

namespace game {

/// The dialogs that act on the running game, and therefore close with it.
struct GameDialogs {
    ui::FormSlot<Form2> shop;
    ui::FormSlot<Form4> offers;
    ui::FormSlot<Form5> trailers;
    ui::FormSlot<Form6> tradeIn;
    ui::FormSlot<Dialog> report;
    ui::FormSlot<Form3> loan;

    void unloadAll() {
        shop.unload();
        offers.unload();
        trailers.unload();
        tradeIn.unload();
        report.unload();
        loan.unload();
    }
};

}  // namespace game
