/*
 * Counts a time trial down frame by frame, keeps the score equal to the movements and tells Levels
 * when the time is up.
 */
#include "levels/CountdownTimer.h"

#include "general/Game.h"

namespace orvane {
namespace {

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

CountdownTimer::CountdownTimer(Game& game) : Clip(game.platform.art, "CountdownTimer"), game(game) {
    position = {970, 20};
    takesPointer = false;
    onFrame([this] { tick(); });
    showTime();
}

// countdownTimerComplete removes this node, so nothing here may touch the clock after that call.
void CountdownTimer::tick() {
    if (game.paused())
        return;
    game.shift.score = game.shift.planesMoved;
    timeLeft -= Clock::frameLength;
    // The trial is over when the clock would read 00:00.
    if (timeLeft <= 1000)
        game.levels.countdownTimerComplete();
    else
        showTime();
}

void CountdownTimer::showTime() {
    // Fractions of a second are dropped: 599,960 ms is 599 seconds and reads 09:59.
    const int seconds = static_cast<int>(timeLeft / 1000);
    text("time_txt").set(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

} // namespace orvane
