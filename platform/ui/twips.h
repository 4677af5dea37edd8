#pragma once

#include <QRect>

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
    double twipsPerPixel = 15;

    int toPixels(double twips) const { return qRound(twips / twipsPerPixel); }
    QPoint toPixels(Point point) const { return {toPixels(point.left), toPixels(point.top)}; }
    QSize toPixels(Size size) const { return {toPixels(size.width), toPixels(size.height)}; }

    /// Rounds each edge by itself, so that neighbours meet without a gap at any scale.
    QRect toPixels(Rect rect) const {
        const QPoint end = toPixels(Point{rect.left + rect.width, rect.top + rect.height});
        return {toPixels(Point{rect.left, rect.top}), end - QPoint{1, 1}};
    }

    float toTwips(double pixels) const { return static_cast<float>(pixels * twipsPerPixel); }
};

}  // namespace ui
