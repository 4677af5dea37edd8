/*
 * Shows error boxes under one shared title and icon, so that callers supply only the text.
 */
#pragma once

#include "platform/ui/boxes.h"

namespace game {

inline void reportFailure(const ui::Boxes& boxes, std::string_view text) {
    boxes.tell({text, "Ошибка", ui::Icon::Error});
}

inline void reportFailedSave(const ui::Boxes& boxes) {
    reportFailure(boxes, "Не удалось сохранить игру");
}

}  // namespace game
