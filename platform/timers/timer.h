#pragma once

#include "platform/timers/queue.h"

namespace timers {

/// Calls its handler once every interval, from its creation on. A tick may stop, change or destroy any
/// timer, its own included.
class Timer {
public:
    Timer(Queue& queue, milliseconds interval, handlers::Handler onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    milliseconds interval() const { return entry_->interval; }

    /// A new interval restarts the count; the one that the timer already has does not. Zero stops the
    /// timer, and any other value out of range becomes the nearest one in range.
    void setInterval(milliseconds interval);

    /// Switching off drops the count; switching on a timer that is on leaves it alone.
    void setEnabled(bool enabled);

private:
    void restart();

    Queue& queue_;
    Queue::List::iterator entry_;
    bool enabled_ = true;
};

}  // namespace timers
