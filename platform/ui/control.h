#pragma once

#include <QMouseEvent>

#include "platform/ui/form.h"

namespace ui {

/// A Qt widget that stands on a form at a place given in twips. Later controls lie above earlier ones.
template <class Widget>
class Control : public Widget, public Placed {
public:
    Control(Form& form, Rect place) : Widget{&form}, form_{form}, place_{place} {
        this->setContextMenuPolicy(Qt::NoContextMenu);  // Qt's own menus speak English.
    }

    Rect place() const { return place_; }

    void setTop(int top) {
        if (std::exchange(place_.top, top) != top) layOut(form_.scale());
    }

    void layOut(Scale scale) override { this->setGeometry(scale.toPixels(place_)); }

protected:
    Form& form() const { return form_; }

    void setColor(QPalette::ColorRole role, Color color) {
        QPalette colors = this->palette();
        if (colors.color(role) == color) return;
        colors.setColor(role, color);
        this->setPalette(colors);
    }

private:
    Form& form_;
    Rect place_;
};

/// A control that is no button and yet reports the mouse, whichever of its buttons is used.
template <class Widget>
class Clickable : public Control<Widget> {
public:
    using Control<Widget>::Control;

    Handler onMouseDown;
    Handler onMouseUp;
    Handler onDoubleClick;

    /// The click comes after the release. The mouse pointer shows that there is something to click.
    void setOnClick(Handler handler) {
        onClick_ = std::move(handler);
        this->setCursor(Qt::PointingHandCursor);
    }

private:
    void mousePressEvent(QMouseEvent* event) override {
        event->setAccepted(onMouseDown || onClick_ || onDoubleClick);
        pressed_ = true;
        this->form().handle(onMouseDown);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        event->setAccepted(onMouseUp || onClick_);
        this->form().handle(onMouseUp);
        if (std::exchange(pressed_, false) && this->rect().contains(event->pos()))
            this->form().handle(onClick_);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (!onDoubleClick) return mousePressEvent(event);
        this->form().handle(onDoubleClick);
    }

    // A hidden control gets no release, so its press ends here, without a click.
    void hideEvent(QHideEvent*) override {
        if (std::exchange(pressed_, false)) this->form().handle(onMouseUp);
    }

    Handler onClick_;
    bool pressed_ = false;
};

}  // namespace ui
