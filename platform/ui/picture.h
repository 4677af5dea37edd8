#pragma once

#include <QPixmap>
#include <string>

namespace ui {

/// An SVG drawing among the program's resources. It is rendered for the very pixels that show it, so it
/// is sharp at any scale.
struct Picture {
    std::string resource;  ///< Empty for no picture.

    bool operator==(const Picture&) const = default;

    /// Draws it stretched to `size`.
    void drawOn(QPaintDevice& surface, QSize size) const;
    /// The same as a pixmap, for a screen with `density` dots to a pixel.
    QPixmap render(QSize size, double density) const;
};

}  // namespace ui
