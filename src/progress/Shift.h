#pragma once

#include <string_view>

namespace orvane {

struct Airport;

enum class GameMode { buildingTraffic, timeTrial, move100, continuousPlay };
enum class ContinuousPlayMode { normal, vorlix };

// "BUILDING TRAFFIC", "TIME TRIAL", "MOVE 100 AIRPLANES" or "CONTINUOUS PLAY".
std::string_view words(GameMode mode);

// Where and how the player is working, and how it has gone so far.
struct Shift {
    const Airport* airport = nullptr;
    GameMode gameMode = GameMode::buildingTraffic;
    ContinuousPlayMode continuousPlayMode = ContinuousPlayMode::normal;
    int score = 0;
    int planesMoved = 0;
    double efficiency = 60;
};

} // namespace orvane
