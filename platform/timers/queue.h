#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <optional>
#include <vector>

#include "platform/handlers/handler.h"

namespace timers {

using std::chrono::milliseconds;

inline constexpr milliseconds shortestInterval{1};
inline constexpr milliseconds longestInterval{65535};

/// Runs the ticks of all timers, one at a time and in time order. It has no clock of its own: the
/// program feeds it real time, a test feeds it by hand. It must outlive its timers.
class Queue {
public:
    /// Holds every timer still while it exists. The time that passes meanwhile is not made up.
    class Pause {
    public:
        explicit Pause(Queue& queue);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Queue& queue_;
    };

    Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    bool isPaused() const { return pauses_ > 0; }

    /// Lets `span` pass and runs the ticks that fall due in it.
    void advance(milliseconds span);

    /// Advances by the time since the previous reading of a real clock. A long stall, such as that of
    /// a suspended laptop, is dropped.
    void follow(std::chrono::steady_clock::time_point reading);

private:
    friend class Timer;

    struct Entry {
        handlers::Handler onTick;
        milliseconds interval;
        std::list<Entry>* list;  ///< The list that holds this entry now.
    };
    using List = std::list<Entry>;

    List::iterator add(milliseconds interval, handlers::Handler onTick);
    void remove(List::iterator entry);
    void startCount(List::iterator entry);
    void stopCount(List::iterator entry);
    static void moveTo(List& list, List::iterator entry);

    /// A ring with one list for each coming millisecond, so a tick costs the same however many timers
    /// there are. No interval is long enough to go round it. It is built for the first timer, to keep the
    /// program's start short.
    static constexpr std::size_t ringSize = longestInterval.count() + 1;
    std::vector<List> ring_;
    std::size_t now_ = 0;  ///< The place of the present millisecond in the ring.

    List stopped_;
    List retired_;  ///< Keeps the handler of a timer that destroyed itself until its tick is over.
    const Entry* ticking_ = nullptr;

    int pauses_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastReading_;
};

}  // namespace timers
