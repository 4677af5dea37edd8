#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>

#include "platform/ui/twips.h"

/// The colours and fonts of the windows. They are fixed, so that no desktop theme spoils them.
namespace ui {

using Color = QColor;

inline constexpr Color buttonFace{240, 240, 240};
inline constexpr Color windowText{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color navy{0, 0, 128};

QPalette lightPalette();

struct Font {
    std::string_view face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

/// The font of most controls.
inline constexpr Font boldFont{.points = 9.75, .bold = true};

/// The font's stand-in on this system, sized to grow with the twips around it.
QFont toQt(const Font& font, Scale scale = {});

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
