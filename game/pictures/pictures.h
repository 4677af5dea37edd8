#pragma once

#include <string_view>

#include "game/model/trailers.h"
#include "platform/ui/picture.h"

/// The drawings in assets/pictures, which are compiled into the program.
namespace game {

ui::Picture programIcon();
ui::Picture menuPicture();
ui::Picture trailerPicture(Trailer trailer);

/// The toolbars' pictures, by the key of the button.
ui::Picture ImageList1(std::string_view key);

/// The models' pictures, by the model's name. An unknown model has none.
ui::Picture ImageList3(std::string_view model);

}  // namespace game
