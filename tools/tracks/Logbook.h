#pragma once

#include "aircraft/Aircraft.h"
#include "paths/DepartureRoute.h"

#include <set>
#include <sstream>

namespace orvane::tracks {

// Notes where aircraft roll and stop, as shapes of a plan. What it has seen before it leaves out.
class Logbook {
public:
    // The usual way of a route gets a centre line; a stray from it only pavement.
    enum class Way { usual, stray };

    void follow(const Aircraft& aircraft, Way way);
    void endTrack();
    void noteHold(const Aircraft& aircraft);
    void noteStand(const Aircraft& aircraft);
    void noteThreshold(Point at, Point towards, std::string_view runway);
    void noteLineUp(const Takeoff& takeoff, std::string_view runway);
    // Where the points of movements showed.
    void noteScores(const std::vector<Box>& floats);

    [[nodiscard]] std::string svg() const;

private:
    void noteSpot(std::string_view kind, Point at, double heading, std::string_view name);
    bool isNew(std::string_view kind, Point at);

    std::ostringstream shapes;
    std::set<std::tuple<std::string_view, long, long>> seen;
    std::string_view trackKind;
    std::vector<Point> track;
};

} // namespace orvane::tracks
