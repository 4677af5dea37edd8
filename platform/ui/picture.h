#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>

namespace ui {

/// An SVG drawing among the program's resources. It is rendered for the very pixels that show it, so it
/// is sharp at any scale.
struct Picture {
    std::string resource;  ///< Empty for no picture.

    bool operator==(const Picture&) const = default;

    /// The drawing stretched to `size`, for a screen with `density` dots to a pixel.
    QPixmap render(QSize size, double density) const;
    QIcon toIcon() const;
};

}  // namespace ui
