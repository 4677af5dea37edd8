#pragma once

#include <QRect>
#include <cmath>

/// Windows are designed in twips, measured from the top-left corner of the client area.
namespace ui {

struct Point {
    int left = 0;
    int top = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Turns twips into pixels and back.
struct Scale {
    static constexpr double designTwipsPerPixel = 15;

    double twipsPerPixel = designTwipsPerPixel;

    int toPixels(double twips) const { return qRound(twips / twipsPerPixel); }
    QPoint toPixels(Point point) const { return {toPixels(point.left), toPixels(point.top)}; }
    QSize toPixels(Size size) const { return {toPixels(size.width), toPixels(size.height)}; }

    /// Rounds each edge by itself, so that neighbours meet without a gap at any scale.
    QRect toPixels(Rect rect) const {
        const QPoint end = toPixels(Point{rect.left + rect.width, rect.top + rect.height});
        return {toPixels(Point{rect.left, rect.top}), end - QPoint{1, 1}};
    }

    /// The place of the design's own pixel that shows in the middle of this one.
    float toTwips(double pixel) const {
        const double middle = (std::floor(pixel) + 0.5) * twipsPerPixel;
        return static_cast<float>(middle - std::fmod(middle, designTwipsPerPixel));
    }
};

}  // namespace ui
