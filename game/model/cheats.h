#pragma once

#include "game/model/fleet.h"

namespace game {

/// Carries out the cheat whose code is exactly this text. Any other text does nothing.
void applyCheat(std::string_view text, Company& company, Fleet& fleet);

}  // namespace game
