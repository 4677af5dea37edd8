/*
 * Checks timers driven by a simulated queue. A tick appends its timer's letter to ticks, so the
 * string shows both the number and the order of ticks. The queue moves either by a given span
 * through advance or by successive clock readings through follow.
 */
#include <gmock/gmock.h>

#include <memory>

#include "platform/timers/timer.h"

namespace timers {
namespace {

using namespace std::chrono_literals;

class Timers : public testing::Test {
protected:
    handlers::Handler note(char name) {
        return [this, name] { ticks += name; };
    }

    Queue queue;
    std::string ticks;
};

TEST_F(Timers, TicksRunInTimeOrder) {
    const Timer slow{queue, 7ms, note('s')};
    const Timer fast{queue, 3ms, note('f')};
    // The fast timer ticks at 3, 6, 9, 12 and 15 ms, the slow one at 7 and 14.
    queue.advance(15ms);
    EXPECT_EQ(ticks, "ffsffsf");
}

TEST_F(Timers, OnlyARealChangeRestartsTheCount) {
    Timer timer{queue, 10ms, note('t')};
    queue.advance(9ms);
    timer.setInterval(10ms);
    timer.setEnabled(true);
    queue.advance(1ms);
    EXPECT_EQ(ticks, "t");

    queue.advance(9ms);
    timer.setEnabled(false);
    timer.setEnabled(true);
    queue.advance(9ms);
    timer.setInterval(11ms);
    queue.advance(10ms);
    EXPECT_EQ(ticks, "t");
    queue.advance(1ms);
    EXPECT_EQ(ticks, "tt");
}

TEST_F(Timers, ZeroStopsAndOtherIntervalsAreBroughtIntoRange) {
    const Timer stopped{queue, 0ms, note('0')};
    const Timer tooLong{queue, 100'000ms, note('L')};
    // The long interval is cut to 65535 ms and the negative one raised to 1, so L and the first n
    // share the next millisecond.
    queue.advance(65'534ms);
    const Timer negative{queue, -5ms, note('n')};
    queue.advance(2ms);
    EXPECT_EQ(ticks, "Lnn");
}

TEST_F(Timers, ATickMayDestroyItselfAndATimerThatIsDueWithIt) {
    std::unique_ptr<Timer> first;
    std::unique_ptr<Timer> second;
    // The 100 characters live in the handler, which must outlast its own timer until the call
    // returns.
    first = std::make_unique<Timer>(queue, 5ms, [&, kept = std::string(100, 'x')] {
        first.reset();
        second.reset();
        ticks += kept.back();
    });
    second = std::make_unique<Timer>(queue, 5ms, note('2'));
    queue.advance(20ms);
    EXPECT_EQ(ticks, "x");
}

TEST_F(Timers, AFailedTickEndsOnlyItself) {
    const Timer failing{queue, 1ms, [] { throw handlers::RunTimeError{"overflow"}; }};
    const Timer sound{queue, 1ms, note('t')};
    queue.advance(3ms);
    EXPECT_EQ(ticks, "ttt");
}

TEST_F(Timers, RealTimeIsFollowedButNeitherAPauseNorAStallIsMadeUp) {
    const Timer timer{queue, 1ms, note('t')};
    std::chrono::steady_clock::time_point now;
    queue.follow(now);
    // Half milliseconds carry over: 4 * 1.5 ms gives 6 ticks.
    for (int i = 0; i < 4; ++i) queue.follow(now += 1500us);
    EXPECT_EQ(ticks.size(), 6);

    {
        const Queue::Pause pause{queue};
        queue.follow(now += 50ms);
    }
    queue.follow(now += 50ms);
    queue.follow(now += 1h);
    queue.follow(now += 2ms);
    // The pause, the step after it, the hour and the last 2 ms together add only 2 ticks.
    EXPECT_EQ(ticks.size(), 8);
}

}  // namespace
}  // namespace timers
