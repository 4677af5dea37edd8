#pragma once

#include <QLabel>
#include <QProgressBar>

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

/// The controls that show something.
namespace ui {

struct LabelStyle {
    Color color = windowText;
    Qt::AlignmentFlag align = Qt::AlignLeft;
};

/// Plain text on a transparent background.
class Label : public Clickable<QLabel> {
public:
    /// A label of a fixed size. One that has room for two lines wraps its text.
    Label(Form& form, Rect place, std::string_view caption, LabelStyle style = {});
    /// A label sized to its text.
    Label(Form& form, std::string_view caption, Point place, Color color);

    void setCaption(std::string_view caption);
    void setTextColor(Color color) { setColor(QPalette::WindowText, color); }

    void layOut(Scale scale) override;

private:
    std::string caption_;
};

/// A picture stretched to its frame.
class Image : public Clickable<QWidget> {
public:
    Image(Form& form, Rect place, Picture picture = {})
        : Clickable{form, place}, picture_{std::move(picture)} {}

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);

private:
    void paintEvent(QPaintEvent* event) override;

    Picture picture_;
};

/// A bar from 0 to 100.
class ProgressBar : public Control<QProgressBar> {
public:
    ProgressBar(Form& form, Rect place);

    /// A value out of range shows as the nearer end.
    void setLevel(int level);
};

}  // namespace ui
