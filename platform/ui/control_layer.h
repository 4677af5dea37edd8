#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/component/control_array.h"
#include "platform/ui/control.h"

namespace ui {

/// Shows the elements of a control array on a form and lets the mouse drag them. It is one transparent
/// sheet over the whole form, which repaints only the pixels that have changed.
class ControlLayer : public Control<QWidget> {
public:
    /// `onDragOver` gets the index of the element under the mouse, from the press on until the release.
    /// Nothing takes the drop, so a dragged element stays where it is.
    ControlLayer(Form& form, component::ControlArray& controls, std::function<void(int)> onDragOver);
    ~ControlLayer() override;

    void layOut(Scale scale) override;

private:
    /// An element as the screen shows it.
    struct Sprite {
        QRect area;  ///< Empty while the element is hidden.
        component::Appearance appearance;
        bool operator==(const Sprite&) const = default;
    };

    Sprite spriteOf(const component::HostedControl& control) const;
    void refreshSoon();
    void refresh();

    std::optional<int> elementAt(QPoint point) const;
    void dragOver(QPoint point);
    void setDragOutline(QRect outline);

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

    component::ControlArray& controls_;
    std::function<void(int)> onDragOver_;
    std::vector<Sprite> sprites_;
    bool refreshPending_ = false;
    QRect dragOutline_;  ///< Follows the mouse during a drag; otherwise empty.
};

}  // namespace ui
