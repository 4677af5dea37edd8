/*
 * Carries a top-level window from its first showing to its deletion. The first `present` finds the
 * window a place, lays out its controls and runs the load handler; later calls only show, raise
 * and activate it. Mouse and key events end in `handle`, which drops them while the queue is
 * paused or once the window is unloaded. Placing, layout and mouse positions share one scale
 * between twips and pixels, which a maximised window works out anew at each resize.
 */
#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/ui/window_manager.h"

namespace ui {

namespace {

Qt::WindowFlags flagsOf(const Design& design) {
    Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.closable) titleBar |= Qt::WindowCloseButtonHint;
    switch (design.frame) {
    case Frame::Main: return Qt::Window | titleBar;
    case Frame::Dialog: return Qt::Dialog | titleBar;
    case Frame::Tool: return Qt::Tool | titleBar;
    case Frame::Maximised: break;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

/// Moves a client area, if need be, so that a small screen shows it and its title bar.
QPoint keptInside(QRect area, QRect screen) {
    constexpr QMargins frame{2, 28, 2, 6};
    const QRect room = screen.marginsRemoved(frame);
    // The outer `max` wins if the area is larger than the room, so the top left corner stays in
    // view. On a screen 1920 wide from 0, the room spans 2 to 1917; an area 400 wide at 1800 moves
    // to 1918 - 400 = 1518.
    return {std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())),
            std::max(room.top(), std::min(area.top(), room.bottom() + 1 - area.height()))};
}

/// The first of a few places that no dialog covers yet.
QRect freePlace(QSize size, QRect screen) {
    const auto at = [&, spare = screen.size() - size](double across, double down) {
        return QRect{screen.topLeft() + QPoint{qRound(spare.width() * across), qRound(spare.height() * down)},
                     size};
    };
    // Only visible windows with an owner count, so the main window blocks no place, nor does the
    // window being placed, which is still hidden.
    QRegion covered;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->parentWidget()) covered += window->frameGeometry();
    }
    const std::array places{at(0.5, 0.35), at(0.98, 0.35), at(0.02, 0.95), at(0.98, 0.95)};
    const auto* const place =
        std::ranges::find_if(places, [&](QRect area) { return !covered.intersects(area); });
    return place == places.end() ? places.front() : *place;
}

}  // namespace

Form::Form(timers::Queue& queue, const Design& design) : Form{queue, design, nullptr} {}

Form::Form(Form& owner, const Design& design) : Form{owner.queue_, design, &owner} {}

Form::Form(timers::Queue& queue, const Design& design, Form* owner)
    : QWidget{owner, flagsOf(design)}, queue_{queue}, design_{design} {
    setWindowTitle(toQt(design.caption));
    setFont(toQt(design.font));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void Form::present() {
    // The flag is set before the load handler runs, so a handler that calls `present` does not
    // load twice. The place comes before the layout, because a maximised window takes its scale
    // from its actual size.
    if (!std::exchange(loaded_, true)) {
        takePlace();
        layOut();
        handle([this] { onLoad(); });
        if (design_.frame != Frame::Main) keepOutOfTaskBar(*this);
        if (design_.frame != Frame::Maximised) limitTitleBar(*this, design_.closable);
    }
    setWindowState(design_.frame == Frame::Maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    setVisible(true);
    raise();
    activateWindow();
}

void Form::unload() {
    if (std::exchange(unloaded_, true)) return;
    // This bypasses `handle`, which would refuse to run anything now that `unloaded_` is set.
    // Setting the flag first also makes a nested `unload` return at once.
    handlers::attempt([this] { onUnload(); });
    if (parentWidget() && QApplication::activeWindow() == this) parentWidget()->activateWindow();
    hide();
    deleteLater();
}

void Form::handle(const Handler& handler) const {
    // Modality alone is not enough: Qt delivers the click of Alt with a letter a moment after the keys.
    if (handler && !unloaded_ && !queue_.isPaused()) handlers::attempt(handler);
}

void Form::stayInFront() {
    qApp->installEventFilter(this);
}

void Form::takePlace() {
    const QRect available = screen()->availableGeometry();
    if (design_.frame == Frame::Maximised) return setGeometry(available);

    QRect area{QPoint{}, scale_.toPixels(design_.size)};
    setFixedSize(area.size());
    if (design_.frame == Frame::Main) {
        area.moveCenter(available.center());
    } else if (design_.place) {
        // A designed place counts from the corner of the whole screen, but the result is still
        // kept inside the available part.
        area.moveTopLeft(screen()->geometry().topLeft() + scale_.toPixels(*design_.place));
    } else {
        area = freePlace(area.size(), available);
    }
    setGeometry({keptInside(area, available), area.size()});
}

void Form::layOut() {
    if (design_.frame == Frame::Maximised) {
        // The larger ratio wins, so that both dimensions fit. A design of 19200 by 14400 twips in
        // 1920 by 1080 pixels gives 10 and 13.33; at 13.33 it takes up 1440 by 1080 pixels.
        scale_.twipsPerPixel = std::max(static_cast<double>(design_.size.width) / std::max(1, width()),
                                        static_cast<double>(design_.size.height) / std::max(1, height()));
        setFont(toQt(design_.font, scale_));
    }
    for (QObject* child : children()) {
        if (auto* const control = dynamic_cast<Placed*>(child)) control->layOut(scale_);
    }
}

void Form::paintEvent(QPaintEvent* event) {
    QPainter{this}.fillRect(event->rect(), design_.background);
}

void Form::resizeEvent(QResizeEvent*) {
    layOut();
    update();
}

void Form::closeEvent(QCloseEvent* event) {
    event->setAccepted(design_.closable);
    if (design_.closable) unload();
}

void Form::mousePressEvent(QMouseEvent* event) {
    // Qt also hands on the presses that a control had no use for.
    if (childAt(event->pos()) != nullptr) return;
    // `childAt` passes over children that are transparent to the mouse, so a press on a shape or
    // line gets here.
    handle([&] { onMouseDown(scale_.toTwips(event->position().x()), scale_.toTwips(event->position().y())); });
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) handle([this] { onEnter(); });
    if (event->key() == Qt::Key_Escape) handle([this] { onEscape(); });
}

bool Form::eventFilter(QObject* receiver, QEvent* event) {
    const bool isUse = event->type() == QEvent::WindowActivate || event->type() == QEvent::MouseButtonPress;
    // As an application-wide filter, this sees events for objects that are not widgets too, so the
    // type check must come before the cast.
    if (isUse && receiver->isWidgetType() && isVisible() && !QApplication::activeModalWidget()) {
        const auto* const used = dynamic_cast<Form*>(static_cast<QWidget*>(receiver)->window());
        if (used && used != this && used->parent() == parent()) raise();
    }
    return false;
}

}  // namespace ui
