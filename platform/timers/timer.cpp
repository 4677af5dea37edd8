/*
 * Holds one entry of the queue and moves it between counting and stopped. Both setters skip a
 * value that changes nothing and otherwise call restart, which starts a full interval or stops the
 * entry.
 */
#include "platform/timers/timer.h"

#include <algorithm>

namespace timers {

// The entry starts with a zero interval, so setInterval sees any other as a change and starts the
// count.
Timer::Timer(Queue& queue, milliseconds interval, handlers::Handler onTick)
    : queue_{queue}, entry_{queue.add(milliseconds::zero(), std::move(onTick))} {
    setInterval(interval);
}

Timer::~Timer() {
    queue_.remove(entry_);
}

void Timer::setInterval(milliseconds interval) {
    if (interval != milliseconds::zero()) interval = std::clamp(interval, shortestInterval, longestInterval);
    if (interval == entry_->interval) return;
    entry_->interval = interval;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    if (enabled_ && entry_->interval != milliseconds::zero()) {
        queue_.startCount(entry_);
    } else {
        queue_.stopCount(entry_);
    }
}

}  // namespace timers
