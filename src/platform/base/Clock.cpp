/*
 * Keeps game time and fires timers in order of due time. A timer enters itself in its clock's list
 * when started or resumed and leaves it when stopped, cancelled or spent, so the clock has to
 * outlive its timers.
 */
#include "platform/base/Clock.h"

#include <algorithm>

namespace orvane {

std::optional<double> Clock::nextDue() const {
    const Timer* timer = earliest();
    return timer ? std::optional(timer->due) : std::nullopt;
}

void Clock::advanceTo(double target) {
    // Looks up the earliest timer afresh each round, since a callback may start, stop or destroy
    // timers.
    for (Timer* timer = earliest(); timer && timer->due <= target; timer = earliest()) {
        time = std::max(time, timer->due);
        timer->fire();
    }
    time = std::max(time, target);
}

Timer* Clock::earliest() const {
    const auto found = std::min_element(running.begin(), running.end(),
                                        [](const Timer* a, const Timer* b) { return a->due < b->due; });
    return found == running.end() ? nullptr : *found;
}

void Timer::after(double delay, std::function<void()> callback) {
    cancel();
    action = std::move(callback);
    due = clock.now() + delay;
    clock.running.push_back(this);
}

void Timer::every(double delay, std::function<void()> callback) {
    after(delay, std::move(callback));
    // Set last, because `after` cancels first and that clears the period.
    period = delay;
}

void Timer::stop() {
    // A second stop finds nothing to erase and so keeps the time already saved.
    if (std::erase(clock.running, this) > 0)
        leftWhenStopped = due - clock.now();
}

void Timer::resume() {
    if (!leftWhenStopped)
        return;
    due = clock.now() + *leftWhenStopped;
    leftWhenStopped.reset();
    clock.running.push_back(this);
}

void Timer::cancel() {
    std::erase(clock.running, this);
    action = nullptr;
    period.reset();
    leftWhenStopped.reset();
}

void Timer::fire() {
    // A copy, because the callback may reset or destroy this timer.
    const auto callback = action;
    // Settled before the callback, so that the callback may set the timer again. Adding to `due`
    // rather than to the time now keeps a steady beat.
    if (period)
        due += *period;
    else
        cancel();
    callback();
}

} // namespace orvane
