#pragma once

#include "platform/system/files.h"
#include "platform/ui/inputs.h"

namespace game {

/// The help window: the lines of "Read me.txt" below a row of asterisks.
class Dialog1 : public ui::Form {
public:
    Dialog1(timers::Queue& queue, const sys::Path& programFolder);

    ui::ListBox List1{*this, {120, 120, 9255, 7665}};  ///< The lines.
};

}  // namespace game
