/*
 * Builds a row or grid of picture buttons and places them in pixels. The constructors create the
 * buttons and tie each click to the form, while layOut, called with a scale, computes the cells
 * and asks pictures_ for the icons by the name kept in each button.
 */
#include "platform/ui/toolbar.h"

namespace ui {

namespace {

constexpr Size pictureSize{360, 360};

}  // namespace

Toolbar::Toolbar(Form& form, Rect place, ImageList pictures, const std::vector<Key>& keys)
    : Control{form, place}, pictures_{pictures} {
    setAutoFillBackground(true);
    for (const Key& key : keys) {
        auto* const button = new QToolButton{this};
        button->setObjectName(toQt(key.name));
        button->setToolTip(toQt(key.toolTip));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // The handler is copied into the lambda because keys is only borrowed during construction;
        // form is held by reference and must outlive the clicks.
        connect(button, &QToolButton::clicked, [&form, onClick = key.onClick] { form.handle(onClick); });
        buttons_.push_back(button);
    }
}

Toolbar::Toolbar(Form& form, ImageList pictures, const std::vector<Key>& keys)
    : Toolbar{
          form, {0, 0, static_cast<int>(keys.size()) * buttonSize.width, buttonSize.height}, pictures, keys} {
    docked_ = true;
}

void Toolbar::layOut(Scale scale) {
    // A toolbar with buttons must be at least one button wide, or the divisions by columns below
    // would divide by zero.
    const int columns = place().width / buttonSize.width;
    QRect area = scale.toPixels(place());
    for (int i = 0; i < buttons_.size(); ++i) {
        const auto [width, height] = buttonSize;
        const QRect cell = scale.toPixels(
            Rect{place().left + i % columns * width, place().top + i / columns * height, width, height});
        QToolButton& button = *buttons_[i];
        const Picture picture = pictures_(button.objectName().toStdString());
        button.setGeometry(cell.translated(-area.topLeft()));
        button.setIconSize(scale.toPixels(pictureSize));
        button.setIcon(picture.render(button.iconSize(), devicePixelRatio()));
        // Rows below the designed height enlarge the widget; its top-left corner stays put.
        area |= cell;
    }
    if (docked_) area.setWidth(form().width());
    setGeometry(area);
}

}  // namespace ui
