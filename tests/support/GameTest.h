#pragma once

#include "driver/Session.h"

#include <gmock/gmock.h>

namespace orvane {

// A test that plays the whole game.
class GameTest : public testing::Test, protected Session {
protected:
    // At the question that opens a level.
    void startLevel(const Airport& airport) {
        game.cleanUp();
        game.screens.removeAll();
        game.startGame(airport);
    }

    void startLevel(const Airport& airport, const ModeChoice& mode) {
        startLevel(airport);
        if (mode.gameMode == GameMode::continuousPlay)
            click("CONTINUOUS PLAY");
        click(mode.label);
        game.messages.closePopup();
    }

    Aircraft& slot(int number) { return game.fleet.planeArray.at(number); }

    void instruct(const Aircraft& aircraft, std::string_view button) {
        select(aircraft.arrayPos);
        click(button);
    }

    [[nodiscard]] bool until(const std::function<bool()>& done, int minutes = 5) {
        for (int left = minutes * 60 * Clock::framesPerSecond; left > 0 && !done(); --left)
            frames(1);
        return done();
    }

    [[nodiscard]] bool untilHeld(const Aircraft& aircraft) {
        return until([&] { return aircraft.speedAssigned == 0; });
    }

    // Scores movements that nobody has flown, clearing the bubble before each.
    void moveUpTo(int planesMoved) {
        while (game.shift.planesMoved < planesMoved) {
            game.messages.closePopup();
            game.planeMoved();
        }
    }

    // Two arrivals that meet in mid-air within the next four frames.
    void stageCollision() {
        for (int i = 0; i < 2; ++i) {
            Aircraft& aircraft = arrive(game.airfield().entries.front().route->name, "B737");
            aircraft.pos = {100, 100};
        }
        frames(4);
    }

    std::vector<std::string> played() { return std::exchange(host.played, {}); }
};

} // namespace orvane
