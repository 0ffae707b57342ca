#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace orvane {

class Timer;

// Game time in milliseconds since the start. It moves only when the main loop moves it.
class Clock {
public:
    static constexpr int framesPerSecond = 32;
    static constexpr double frameLength = 1000.0 / framesPerSecond;

    [[nodiscard]] double now() const { return time; }
    [[nodiscard]] std::optional<double> nextDue() const;

    // Fires the timers that fall due up to and including `target`, in order, each at its own time.
    void advanceTo(double target);

private:
    friend class Timer;

    [[nodiscard]] Timer* earliest() const;

    double time = 0;
    std::vector<Timer*> running;
};

// Calls back after a delay on the clock. It dies silently with its owner, even inside its own callback.
class Timer {
public:
    explicit Timer(Clock& clock) : clock(clock) {}
    ~Timer() { cancel(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Both replace whatever the timer was doing.
    void after(double delay, std::function<void()> callback);
    void every(double delay, std::function<void()> callback);

    // A stopped timer goes on with the time it had left.
    void stop();
    void resume();
    void cancel();

    // Running or stopped: neither cancelled nor spent.
    [[nodiscard]] bool isSet() const { return action != nullptr; }

private:
    friend class Clock;

    void fire();

    Clock& clock;
    std::function<void()> action;
    double due = 0;
    std::optional<double> period;
    std::optional<double> leftWhenStopped;
};

} // namespace orvane
