#pragma once

#include <QObject>

namespace ui {

/// Sees the player's input before any window or box does, and keeps three rules that Qt does not:
/// - What is hidden gets no input, even if it still has the focus or the input was already on its way.
/// - A held key presses a button once.
/// - A held button comes up when it is hidden or a box opens, since its release will never reach it.
class InputGuard : public QObject {
public:
    InputGuard();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
