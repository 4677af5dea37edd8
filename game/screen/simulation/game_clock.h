#pragma once

#include "game/model/fleet.h"

namespace game {

/// The game's time: one minute every 100 ms, with all that happens at fixed game times.
class GameClock {
public:
    /// What the clock tells the player in the course of a tick.
    class View {
    public:
        /// Shows a notice and waits until it is closed.
        virtual void announce(std::string_view text, std::string_view title) = 0;
        virtual void showCashAndLicence() = 0;
        virtual void showDate() = 0;
        virtual void showAge() = 0;
        /// The game is lost. The tick does nothing after this call.
        virtual void gameOver() = 0;

    protected:
        ~View() = default;
    };

    /// The clock runs from its creation on.
    GameClock(Company& company, Fleet& fleet, View& view, timers::Queue& queue);

    void stop() { Timer1.setEnabled(false); }

private:
    void tick();
    void collectCharityLevy();
    void advanceMinute();
    void setTruckSpeeds();
    void closeMonthIfOver();
    void repayLoanIfDue();
    void endGameIfBankrupt();

    Company& company_;
    Fleet& fleet_;
    View& view_;
    timers::Timer Timer1;  ///< Ticks once a game minute.
};

}  // namespace game
