#include "platform/ui/input_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace ui {

namespace {

/// Whether the event is the repeat of a key that would press a button.
bool pressesAgain(const QWidget& widget, const QEvent& event) {
    const auto* const key = dynamic_cast<const QKeyEvent*>(&event);
    if (!key || !key->isAutoRepeat()) return false;
    // Qt asks the focused control before Alt with a letter presses a button.
    if (event.type() == QEvent::ShortcutOverride) return key->modifiers().testFlag(Qt::AltModifier);

    // A window passes these keys on to its default button and its cancel button.
    const bool reachesButton = widget.isWindow() || qobject_cast<const QAbstractButton*>(&widget) != nullptr;
    return reachesButton &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape);
}

}  // namespace

InputGuard::InputGuard() {
    qApp->installEventFilter(this);
}

bool InputGuard::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowBlocked) {
        if (auto* const button = qobject_cast<QAbstractButton*>(receiver)) button->setDown(false);
    }
    if (!event->isInputEvent()) return false;

    const auto* const widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (widget->isVisible() && !pressesAgain(*widget, *event))) return false;
    event->accept();  // Or Qt would offer it to the parent, or to a shortcut.
    return true;
}

}  // namespace ui
