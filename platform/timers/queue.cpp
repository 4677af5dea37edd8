/*
 * Runs timers on a ring of lists, one for each millisecond. advance steps through the ring and
 * calls the handlers of the entries it finds there; follow turns clock readings into such steps.
 * An entry moves between the ring, stopped_ and retired_ by splicing, which keeps the iterator
 * held by its Timer valid.
 */
#include "platform/timers/queue.h"

namespace timers {

namespace {

constexpr milliseconds longestStall{1000};

}  // namespace

Queue::Pause::Pause(Queue& queue) : queue_{queue} {
    ++queue_.pauses_;
}

Queue::Pause::~Pause() {
    --queue_.pauses_;
    // The next reading then starts afresh, so the paused time is not counted.
    queue_.lastReading_.reset();
}

void Queue::advance(milliseconds span) {
    if (isPaused() || ring_.empty()) return;
    for (; span > milliseconds::zero(); --span) {
        now_ = (now_ + 1) % ringSize;
        List& due = ring_[now_];
        while (!due.empty()) {
            const auto entry = due.begin();
            // The next count starts before the handler runs, so the handler can still stop or
            // change it. It also empties the due list, since no interval leads back to the same
            // place.
            startCount(entry);
            ticking_ = &*entry;
            handlers::attempt(entry->onTick);
            ticking_ = nullptr;
            retired_.clear();
        }
    }
}

void Queue::follow(std::chrono::steady_clock::time_point reading) {
    if (!lastReading_ || reading - *lastReading_ > longestStall) lastReading_ = reading;
    const auto elapsed = std::chrono::floor<milliseconds>(reading - *lastReading_);
    *lastReading_ += elapsed;  // The fraction of a millisecond is left for the next reading.
    advance(elapsed);
}

Queue::List::iterator Queue::add(milliseconds interval, handlers::Handler onTick) {
    ring_.resize(ringSize);
    return stopped_.insert(stopped_.end(), {std::move(onTick), interval, &stopped_});
}

void Queue::remove(List::iterator entry) {
    // A handler that destroys its own timer is still running, so its entry must live until advance
    // clears retired_.
    if (&*entry == ticking_) {
        moveTo(retired_, entry);
    } else {
        entry->list->erase(entry);
    }
}

void Queue::startCount(List::iterator entry) {
    // At place 65530 an interval of 10 leads to 65540 % 65536 = 4.
    moveTo(ring_[(now_ + static_cast<std::size_t>(entry->interval.count())) % ringSize], entry);
}

void Queue::stopCount(List::iterator entry) {
    moveTo(stopped_, entry);
}

void Queue::moveTo(List& list, List::iterator entry) {
    list.splice(list.end(), *entry->list, entry);
    entry->list = &list;
}

}  // namespace timers
