#pragma once

#include <QToolButton>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace ui {

/// Picture buttons that stand without gaps, as many to a row as the toolbar's width holds.
class Toolbar : public Control<QWidget> {
public:
    static constexpr Size buttonSize{465, 435};

    /// Gives the picture of a key.
    using ImageList = Picture (*)(std::string_view key);

    struct Key {
        std::string_view name;
        std::string_view toolTip;
        Handler onClick;
    };

    Toolbar(Form& form, Rect place, ImageList pictures, const std::vector<Key>& keys);
    /// A toolbar docked along the whole top edge of the form.
    Toolbar(Form& form, ImageList pictures, const std::vector<Key>& keys);

    void layOut(Scale scale) override;

private:
    ImageList pictures_;
    bool docked_ = false;
    QList<QToolButton*> buttons_;
};

}  // namespace ui
