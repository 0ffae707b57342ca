/*
 * Moves a Clock by hand, so that no test waits for real time, and compares the times at which note
 * found the clock when a timer fired.
 */
#include "platform/base/Clock.h"

#include <gmock/gmock.h>

#include <memory>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Timers : testing::Test {
    Clock clock;
    std::vector<double> fired;
    std::function<void()> note = [this] { fired.push_back(clock.now()); };
};

TEST_F(Timers, FireInOrderEachAtItsOwnTime) {
    Timer once(clock);
    Timer repeating(clock);
    once.after(250, note);
    repeating.every(100, note);
    clock.advanceTo(300);
    EXPECT_THAT(fired, ElementsAre(100, 200, 250, 300));
    EXPECT_FALSE(once.isSet());
    EXPECT_EQ(clock.nextDue(), 400);
}

TEST_F(Timers, GoOnWithTheTimeTheyHadLeft) {
    Timer timer(clock);
    timer.every(100, note);
    clock.advanceTo(70);
    // Of the 100, 30 are left at 70, so after resuming at 1000 it fires at 1030. Stopping or
    // resuming twice must change nothing.
    timer.stop();
    clock.advanceTo(500);
    timer.stop();
    clock.advanceTo(1000);
    timer.resume();
    timer.resume();
    clock.advanceTo(1130);
    EXPECT_THAT(fired, ElementsAre(1030, 1130));
}

TEST_F(Timers, StaySilentOnceCancelledOrDestroyed) {
    Timer cancelled(clock);
    cancelled.after(10, note);
    cancelled.stop();
    cancelled.cancel();
    cancelled.resume();
    // This timer is a temporary, destroyed before the clock moves.
    Timer(clock).after(10, note);
    clock.advanceTo(100);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(Timers, MayBeResetOrDestroyedInTheirOwnCallback) {
    auto timer = std::make_unique<Timer>(clock);
    timer->every(10, [&] {
        // Replaces the callback that is running, which must still reach its own note() afterwards.
        timer->every(25, [&] {
            timer.reset();
            note();
        });
        note();
    });
    clock.advanceTo(1000);
    EXPECT_THAT(fired, ElementsAre(10, 35));
    EXPECT_FALSE(clock.nextDue());
}

} // namespace
} // namespace orvane
