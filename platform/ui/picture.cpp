#include "platform/ui/picture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "platform/ui/look.h"

namespace ui {

QPixmap Picture::render(QSize size, double density) const {
    if (resource.empty() || size.isEmpty()) return {};

    const QString key =
        QString{"%1 %2x%3 %4"}.arg(toQt(resource)).arg(size.width()).arg(size.height()).arg(density);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;

    pixmap = QPixmap{size * density};
    pixmap.fill(Qt::transparent);
    QPainter painter{&pixmap};
    QSvgRenderer{toQt(resource)}.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(density);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon Picture::toIcon() const {
    QIcon icon;
    for (const int side : {16, 32, 64}) icon.addPixmap(render({side, side}, 1));
    return icon;
}

}  // namespace ui
