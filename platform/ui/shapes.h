#pragma once

#include "platform/ui/control.h"

/// The controls that are only drawing. The mouse goes through them to the form.
namespace ui {

/// A filled figure with a thin outline.
class Shape : public Control<QWidget> {
public:
    enum class Kind { Rectangle, Circle };

    Shape(Form& form, Kind kind, Rect place, Color fill);

    Color fill() const { return fill_; }
    void setFill(Color fill);

private:
    void paintEvent(QPaintEvent* event) override;

    Kind kind_;
    Color fill_;
};

/// A straight line, three pixels thick at the design's own scale.
class Line : public Control<QWidget> {
public:
    Line(Form& form, Point from, Point to);

private:
    void paintEvent(QPaintEvent* event) override;

    Point from_;
    Point to_;
};

/// Draws a filled circle with a thin outline inside the square.
void drawCircle(QPainter& painter, const QRectF& square, Color fill);

}  // namespace ui
