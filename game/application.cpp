/*
 * Switches between the menu and the map, and opens the help and about boxes on request. A game
 * starts by copying its state into `company`, which the map then works on together with the shared
 * queue, dice and saves. When the map closes, its `onClosed` callback brings the menu back.
 */
#include "game/application.h"

#include "platform/ui/desktop.h"

namespace game {

Application::Application(timers::Queue& queue, sys::Path programFolder, Dice dice)
    : queue_{queue}, programFolder_{std::move(programFolder)}, dice_{std::move(dice)} {
    ui::Desktop::setIcon(programIcon());
    menu_.present();
}

Form1& Application::startGame(const Company& state, component::ControlClass markerClass) {
    company = state;
    const Form1::Surroundings surroundings{.queue = queue_,
                                           .company = company,
                                           .dice = dice_,
                                           .saves = saves_,
                                           .showHelp = [this] { showHelp(); },
                                           .onClosed = [this] { menu_.present(); }};
    // The map is shown before the menu is hidden, and `company` has to be filled before either.
    Form1& map = map_.show(surroundings, std::move(markerClass));
    menu_.hide();
    return map;
}

void Application::showHelp() {
    help_.show(queue_, programFolder_);
}

void Application::showAbout() {
    about_.show(queue_, programFolder_);
}

void Application::quit() {
    ui::Desktop::quit();
}

}  // namespace game
