/*
 * Turns the fixed colours and the fonts measured in points into the palette and font objects that
 * Qt draws with.
 */
#include "platform/ui/look.h"

#include <algorithm>

namespace ui {

QPalette lightPalette() {
    QPalette palette{buttonFace, buttonFace};
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, windowText);
    }
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::ToolTipBase, Color{255, 255, 225});
    palette.setColor(QPalette::Highlight, Color{48, 120, 200});
    palette.setColor(QPalette::HighlightedText, white);
    return palette;
}

QFont toQt(const Font& font, Scale scale) {
    constexpr double twipsPerPoint = 20;
    QFont result{font.face == "Lucida Console" ? "Liberation Mono" : "Liberation Sans"};
    // At 15 twips to a pixel, 8.25 points are 165 twips, or 11 pixels. Qt accepts no pixel size
    // below 1.
    result.setPixelSize(std::max(1, scale.toPixels(font.points * twipsPerPoint)));
    result.setBold(font.bold);
    return result;
}

}  // namespace ui
