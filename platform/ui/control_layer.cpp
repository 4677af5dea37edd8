/*
 * Draws the elements of a control array as sprites on one widget that covers the form, and lets
 * the mouse drag an outline over them. A change in the array queues one refresh, which compares
 * new sprites with the stored ones and repaints just the areas that differ. Mouse events come
 * through a filter on the form; elementAt finds the element under the pointer, and onDragOver_
 * gets its index.
 */
#include "platform/ui/control_layer.h"

#include <QPainter>
#include <cmath>

#include "platform/ui/shapes.h"

namespace ui {

namespace {

/// Beyond any screen, and still safe to turn into pixels.
constexpr float farAway = 1e6F;

Color toColor(component::Color color) {
    const auto byte = [&](int shift) { return static_cast<int>(color >> shift & 0xFF); };
    // The lowest byte comes first: 0x010203 gives 3, 2, 1.
    return {byte(0), byte(8), byte(16)};
}

}  // namespace

ControlLayer::ControlLayer(Form& form, component::ControlArray& controls, std::function<void(int)> onDragOver)
    : Control{form, {}}, controls_{controls}, onDragOver_{std::move(onDragOver)} {
    // The mouse must reach what lies between the elements, so the layer watches the form instead.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    form.installEventFilter(this);
    controls_.onChanged = [this] { refreshSoon(); };
}

ControlLayer::~ControlLayer() {
    // The callback holds this layer's address and must not be called after its end.
    controls_.onChanged = nullptr;
}

void ControlLayer::layOut(Scale) {
    setGeometry(form().rect());
    refresh();
}

ControlLayer::Sprite ControlLayer::spriteOf(const component::HostedControl& control) const {
    // An empty sprite has an empty area, so it is neither painted nor hit.
    if (!control.Visible() || std::abs(control.Left()) > farAway || std::abs(control.Top()) > farAway)
        return {};
    const Scale scale = form().scale();
    const component::Extent extent = control.extent();
    return {{QPoint{scale.toPixels(control.Left()), scale.toPixels(control.Top())},
             scale.toPixels(Size{extent.width, extent.height})},
            control.appearance()};
}

// Elements may move thousands of times between two frames, and are looked at once for all those moves.
void ControlLayer::refreshSoon() {
    if (std::exchange(refreshPending_, true)) return;
    QMetaObject::invokeMethod(this, &ControlLayer::refresh, Qt::QueuedConnection);
}

void ControlLayer::refresh() {
    // Cleared first, so that a later change can queue the next refresh.
    refreshPending_ = false;
    const auto& elements = controls_.elements();
    // The list does not shrink: the sprite of an unloaded element must become empty for its old
    // area to be repainted.
    sprites_.resize(std::max(sprites_.size(), elements.size()));
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        const Sprite sprite = i < elements.size() ? spriteOf(elements[i]) : Sprite{};
        // The union covers both the place the element left and the one it took.
        if (sprite != sprites_[i]) update(std::exchange(sprites_[i], sprite).area | sprite.area);
    }
}

void ControlLayer::paintEvent(QPaintEvent* event) {
    QPainter painter{this};
    for (const Sprite& sprite : sprites_) {
        if (!event->region().intersects(sprite.area)) continue;
        painter.fillRect(sprite.area, toColor(sprite.appearance.background));
        drawCircle(painter, sprite.area, toColor(sprite.appearance.circle));
    }
    if (dragOutline_.isEmpty()) return;
    painter.setPen(white);
    painter.setBrush(Qt::NoBrush);
    // Moved in by half a pixel, the one-pixel line stays within the area that setDragOutline
    // repaints.
    painter.drawRect(QRectF{dragOutline_}.adjusted(0.5, 0.5, -0.5, -0.5));
}

std::optional<int> ControlLayer::elementAt(QPoint point) const {
    // An element that was hidden or unloaded a moment ago still has its sprite.
    const auto& elements = controls_.elements();
    // Goes backwards because later sprites are painted over earlier ones, so the topmost is found.
    // Until the refresh the two lists may differ in length, hence the smaller size.
    for (std::size_t i = std::min(sprites_.size(), elements.size()); i-- > 0;) {
        if (elements[i].Visible() && sprites_[i].area.contains(point)) return static_cast<int>(i);
    }
    return std::nullopt;
}

void ControlLayer::dragOver(QPoint point) {
    QRect outline = dragOutline_;
    // The outline keeps its size and follows the pointer with its centre.
    outline.moveCenter(point);
    setDragOutline(outline);
    if (const auto index = elementAt(point)) form().handle([&] { onDragOver_(*index); });
}

void ControlLayer::setDragOutline(QRect outline) {
    update(std::exchange(dragOutline_, outline));
    update(outline);
}

bool ControlLayer::eventFilter(QObject*, QEvent* event) {
    const auto mouse = [&] { return static_cast<QMouseEvent*>(event)->pos(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this instead of a second press when clicks come fast, so it must start a drag too.
    case QEvent::MouseButtonDblClick:
        if (const auto index = elementAt(mouse())) {
            setDragOutline(sprites_[static_cast<std::size_t>(*index)].area);
            dragOver(mouse());
            // The form does not get a press that hit an element; other events pass on to it.
            return true;
        }
        break;
    case QEvent::MouseMove:
        // An outline that is not empty is the sign that a drag is going on.
        if (!dragOutline_.isEmpty()) dragOver(mouse());
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::WindowBlocked:  // A message box takes the release away.
        setDragOutline({});
        break;
    default: break;
    }
    return false;
}

}  // namespace ui
