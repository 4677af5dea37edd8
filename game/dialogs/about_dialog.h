#pragma once

#include "game/pictures/pictures.h"
#include "platform/system/registry.h"
#include "platform/ui/displays.h"
#include "platform/ui/inputs.h"

namespace game {

/// The about box. It also starts the setup script and the system information tool.
class frmAbout : public ui::Form {
public:
    frmAbout(timers::Queue& queue, sys::Path programFolder);

    /// Starts the system information tool that the registry names, or says that there is none.
    void StartSysInfo();

    /// Reads the value `SubKeyRef` of the key `KeyName` below the root `KeyRoot` into `KeyVal`, as text.
    bool GetKeyValue(const sys::Registry::Handle& KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal) const;

    ui::Image picIcon{*this, {240, 240, 540, 540}, programIcon()};               ///< The program's icon.
    ui::Label lblTitle{*this, {1050, 240, 3765, 480}, "Зорват 2. Tallerix 3."};  ///< The game's title.
    ui::Label lblVersion{*this, {1050, 780, 3765, 225}, "v1.1"};                 ///< Its version.
    /// What it is.
    ui::Label lblDescription{
        *this, {1050, 1125, 3765, 450}, "Экономическая стратегия. Третья версия игры Tallerix."};
    /// Closes the box.
    ui::Button cmdOK{*this, {960, 1680, 1260, 345}, "OK", [this] { unload(); }};
    /// Starts the setup script. It is both the default button and the cancel button.
    ui::Button Command1{*this, {2280, 1680, 1260, 345}, "Setup", [this] { startSetup(); }};
    /// Starts the system information tool.
    ui::Button cmdSysInfo{*this, {3600, 1680, 1245, 345}, "&System Info...", [this] { StartSysInfo(); }};

private:
    void onEnter() override { startSetup(); }
    void onEscape() override { startSetup(); }

    void startSetup() const;
    std::optional<sys::Path> findSysInfo() const;

    sys::Path programFolder_;
};

}  // namespace game
