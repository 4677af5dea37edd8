#pragma once

#include <string>
#include <string_view>

#include "platform/timers/queue.h"

class QWidget;

namespace ui {

enum class Icon { None, Information, Question, Error };

struct Message {
    std::string_view text;
    std::string_view title;
    Icon icon = Icon::None;
};

/// Message boxes and input boxes over one window. While a box waits, no other window takes input and all
/// timers stand still, so no handler ever starts inside another.
class Boxes {
public:
    Boxes(QWidget& window, timers::Queue& queue) : window_{window}, queue_{queue} {}

    void tell(const Message& message) const;
    /// Returns whether the player answered Yes.
    bool ask(const Message& message) const;
    /// Returns what the player typed; cancelling gives the empty text.
    std::string input(std::string_view prompt, std::string_view title) const;

private:
    QWidget* shownWindow() const;

    QWidget& window_;
    timers::Queue& queue_;
};

}  // namespace ui
