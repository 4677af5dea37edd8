#pragma once

#include <QWidget>
#include <optional>

#include "platform/timers/queue.h"
#include "platform/ui/boxes.h"
#include "platform/ui/look.h"

namespace ui {

using handlers::Handler;

enum class Frame {
    Main,       ///< A fixed window in the middle of the screen; the only kind that the task bar shows.
    Dialog,     ///< A fixed window.
    Tool,       ///< A fixed window with a small title bar.
    Maximised,  ///< No frame. It fills the screen, and its design is scaled to fit.
};

/// A window as designed.
struct Design {
    std::string_view caption;
    Frame frame = Frame::Tool;
    Size size;                     ///< Of the client area.
    std::optional<Point> place{};  ///< On the screen. Without one, wherever there is room.
    bool closable = true;          ///< Whether it has a close box and obeys the close command.
    Color background = buttonFace;
    Font font{};
};

/// A control that takes its place anew whenever its form's scale changes.
class Placed {
public:
    virtual void layOut(Scale scale) = 0;

protected:
    ~Placed() = default;
};

/// A top-level window. Its controls are members of the derived class.
class Form : public QWidget {
public:
    Form(timers::Queue& queue, const Design& design);
    /// A window that stays above its owner.
    Form(Form& owner, const Design& design);

    /// Shows the window modeless, in front and active. The first time, it loads first.
    void present();

    /// Closes the window for good. The object lives on until the running handler has returned, so a handler
    /// may unload its own window.
    void unload();
    bool isUnloaded() const { return unloaded_; }

    /// Runs a handler of this window or of one of its controls. None runs while a box waits, or once the
    /// window is unloaded.
    void handle(const Handler& handler) const;

    timers::Queue& queue() const { return queue_; }
    const Boxes& boxes() const { return boxes_; }
    Scale scale() const { return scale_; }

protected:
    virtual void onLoad() {}
    virtual void onUnload() {}
    /// A button went down on the window's own surface, shapes and lines included. The place is in twips.
    virtual void onMouseDown(float /*x*/, float /*y*/) {}
    /// Enter was pressed, and no control took it.
    virtual void onEnter() {}
    virtual void onEscape() {}

    /// From now on, comes back in front whenever another window of its owner is used. It leaves the focus
    /// where it is.
    void stayInFront();

private:
    Form(timers::Queue& queue, const Design& design, Form* owner);

    void takePlace();
    void layOut();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

    timers::Queue& queue_;
    Design design_;
    Boxes boxes_{*this, queue_};
    Scale scale_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

}  // namespace ui
