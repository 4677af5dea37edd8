#pragma once

class QWidget;

/// Requests to the window manager for which Qt has no flags. They must come before the window is shown.
namespace ui {

void keepOutOfTaskBar(QWidget& window);

/// The player may move the window and perhaps close it, but not minimise or maximise it.
void limitTitleBar(QWidget& window, bool closable);

}  // namespace ui
