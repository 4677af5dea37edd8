/*
 * Renders an SVG resource onto a paint device, either directly or by way of a transparent pixmap.
 */
#include "platform/ui/picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/ui/look.h"

namespace ui {

void Picture::drawOn(QPaintDevice& surface, QSize size) const {
    if (resource.empty()) return;
    QPainter painter{&surface};
    QSvgRenderer{toQt(resource)}.render(&painter, QRect{QPoint{}, size});
}

QPixmap Picture::render(QSize size, double density) const {
    if (resource.empty() || size.isEmpty()) return {};
    QPixmap pixmap{size * density};
    // Set before drawing, so the painter still works in `size`: 64 by 64 at density 2 fills 128 by
    // 128 dots.
    pixmap.setDevicePixelRatio(density);
    pixmap.fill(Qt::transparent);
    drawOn(pixmap, size);
    return pixmap;
}

}  // namespace ui
