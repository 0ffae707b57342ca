#pragma once

#include "aircraft/Path.h"

#include <deque>
#include <functional>
#include <string>

namespace orvane {

// A point of a route. Its event fires once, when the aircraft comes near, whether or not it is being steered for.
struct PathPoint {
    std::string name;
    Point at;
    std::function<void()> event;     // a point without one never expires
    std::function<bool()> condition; // must hold as well, if there is one
    bool expired = false;
};

// What arrivals and departures share: a queue of points to steer through, and the events that lie at them.
class PointPath : public Path {
public:
    [[nodiscard]] bool passed(std::string_view point) const;
    [[nodiscard]] bool queued(std::string_view point) const;

    // Counts the point as passed without firing its event.
    void expire(std::string_view point);
    // Gives up the point being steered for.
    void dropHead();
    // Gives up every point before this one, and counts them as passed.
    void dropUpTo(std::string_view point);
    // Steers for this place before all others.
    void detour(Point at);

protected:
    using Path::Path;

    // Events are tested in the order in which their points were added.
    PathPoint& watch(PathPoint point);
    PathPoint& queue(PathPoint point);

    // Takes the head off the queue if the aircraft has reached it.
    bool activePointHitTest();
    void eventPointsHitTest();

    [[nodiscard]] std::function<bool()> onGround() const;
    void holdUnlessClearedToCross();
    void holdShortOf(std::string_view runway);

    std::deque<PathPoint*> pointsArray;

private:
    [[nodiscard]] bool hits(const PathPoint& point) const;

    std::deque<PathPoint> points;
};

} // namespace orvane
