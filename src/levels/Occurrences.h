#pragma once

#include <string_view>

namespace orvane {

class Game;

// Turns the count of movements into events: the airport's script, the supervisor's remarks, awards and promotions.
// Only one message shows at a time, so their order here is their rank.
class Occurrences {
public:
    explicit Occurrences(Game& game) : game(game) {}

    // After every movement.
    void update();

private:
    void remarkOnTraffic(int planesMoved);
    void remarkOnEfficiency(double efficiency);
    // Says it once, until `said` is cleared. True if this was the time.
    bool remark(bool& said, bool due, std::string_view message);
    void countMovement();

    Game& game;
    bool efficiency80achieved = false;
    bool efficiency90achieved = false;
    bool efficiency100achieved = false;
    bool efficiency20achieved = false;
};

} // namespace orvane
