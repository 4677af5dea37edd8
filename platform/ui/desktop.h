#pragma once

#include <QApplication>

#include "platform/timers/queue.h"
#include "platform/ui/input_guard.h"
#include "platform/ui/picture.h"

namespace ui {

/// The connection to the screen. One must exist before the first window and until after the last.
class Desktop {
public:
    Desktop(int& argc, char** argv);

    /// Gives every window this icon.
    static void setIcon(const Picture& icon);

    /// Delivers the player's input, and feeds real time to the timers, until `quit`.
    static void run(timers::Queue& queue);

    /// Ends `run` without asking any window.
    static void quit();

private:
    QApplication application_;
    InputGuard inputGuard_;
};

}  // namespace ui
