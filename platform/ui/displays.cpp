/*
 * Supplies the label, picture and progress controls; setting a caption or picture that is already
 * shown returns early and costs no repaint.
 */
#include "platform/ui/displays.h"

#include <algorithm>

namespace ui {

Label::Label(Form& form, Rect place, std::string_view caption, LabelStyle style) : Clickable{form, place} {
    setTextFormat(Qt::PlainText);
    setAlignment(style.align | Qt::AlignTop);
    setTextColor(style.color);
    setCaption(caption);
}

Label::Label(Form& form, std::string_view caption, Point place, Color color)
    : Label{form, {place.left, place.top, 0, 0}, caption, {color, Qt::AlignHCenter}} {}

void Label::setCaption(std::string_view caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setText(toQt(caption));
}

void Label::layOut(Scale scale) {
    QRect area = scale.toPixels(place());
    // A width of 0 marks a label sized to its text, so the scaled rectangle keeps only its top
    // left corner.
    if (place().width == 0) area.setSize(sizeHint());
    // Two full lines must fit: with a font 15 pixels high, 30 pixels wrap and 29 do not.
    setWordWrap(area.height() >= 2 * fontMetrics().height());
    setGeometry(area);
}

void Image::setPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    update();
}

void Image::paintEvent(QPaintEvent*) {
    picture_.drawOn(*this, size());
}

ProgressBar::ProgressBar(Form& form, Rect place) : Control{form, place} {
    setRange(0, 100);
    setTextVisible(false);
}

void ProgressBar::setLevel(int level) {
    setValue(std::clamp(level, minimum(), maximum()));
}

}  // namespace ui
