/*
 * Sets up the desktop and the application, then runs their shared timer queue.
 */
#include "game/application.h"
#include "platform/ui/desktop.h"

int main(int argc, char** argv) {
    const ui::Desktop desktop{argc, argv};
    timers::Queue queue;
    game::Application application{queue, sys::programFolder()};
    ui::Desktop::run(queue);
}
