/*
 * Draws figures and lines as controls that let the mouse through; both paint in their own widget's
 * coordinates.
 */
#include "platform/ui/shapes.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

constexpr int lineThickness = 45;

// The margin gives a level line some height and keeps its thickness from being cut off. From (100,
// 200) to (400, 200) the room starts at (55, 155) and measures 390 by 90.
Rect roomFor(Point from, Point to) {
    return {std::min(from.left, to.left) - lineThickness, std::min(from.top, to.top) - lineThickness,
            std::abs(to.left - from.left) + 2 * lineThickness, std::abs(to.top - from.top) + 2 * lineThickness};
}

}  // namespace

Shape::Shape(Form& form, Kind kind, Rect place, Color fill) : Control{form, place}, kind_{kind}, fill_{fill} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(Color fill) {
    if (std::exchange(fill_, fill) != fill) update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    if (kind_ == Kind::Circle) return drawCircle(painter, rect(), fill_);
    painter.fillRect(rect(), windowText);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

Line::Line(Form& form, Point from, Point to) : Control{form, roomFor(from, to)}, from_{from}, to_{to} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    const Scale scale = form().scale();
    // A thickness of 3 gives a shift of 0.5, and one of 4 gives none.
    const int thickness = scale.toPixels(lineThickness);
    // A level line is sharp only if its edges fall between pixels.
    const double shift = thickness % 2 * 0.5;

    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    // The end points are in the form's coordinates, so the widget's own position is taken off.
    painter.translate(shift - x(), shift - y());
    painter.setPen({windowText, static_cast<double>(thickness), Qt::SolidLine, Qt::FlatCap});
    painter.drawLine(scale.toPixels(from_), scale.toPixels(to_));
}

void drawCircle(QPainter& painter, const QRectF& square, Color fill) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(windowText);
    painter.setBrush(fill);
    // The outline is one pixel wide and centred on its path; half a pixel of inset keeps it whole
    // inside the square.
    painter.drawEllipse(square.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace ui
