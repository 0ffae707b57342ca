#pragma once

#include "airports/Airport.h"
#include "levels/Modes.h"
#include "platform/base/Clock.h"

namespace orvane {

class Game;

// Sends in the arrivals: when, by the mode's pattern, and where from, by the airport's die.
class ChoosePath {
public:
    explicit ChoosePath(Game& game);

    void start(const ModeChoice& choice);
    // With the whole fleet in use there is no aircraft, and the arrival is skipped.
    Aircraft* arrival(const Entry& entry, const AircraftType& type);

    Timer aircraftTimer;

private:
    void queueAnAirplane(const ModeChoice& choice);
    const Entry& rollEntry();

    Game& game;
    std::size_t trafficRateCounter = 0; // carries over from level to level
};

} // namespace orvane
