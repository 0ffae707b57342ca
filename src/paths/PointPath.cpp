/*
 * Keeps the points of a route in two lists: points owns them all, and pointsArray holds pointers
 * to those still to be steered through. Points are only ever added at the end of the owning deque,
 * which keeps those pointers valid. Steering and events are separate, so a point can fire without
 * being queued and leave the queue without firing.
 */
#include "paths/PointPath.h"

#include "aircraft/Aircraft.h"
#include "aircraft/Tools.h"

#include <algorithm>

namespace orvane {

bool PointPath::passed(std::string_view point) const {
    return std::ranges::any_of(points, [&](const PathPoint& p) { return p.expired && p.name == point; });
}

bool PointPath::queued(std::string_view point) const {
    return std::ranges::any_of(pointsArray, [&](const PathPoint* p) { return p->name == point; });
}

void PointPath::expire(std::string_view point) {
    for (PathPoint& p : points)
        if (p.name == point)
            p.expired = true;
}

// The dropped point is not marked expired, so its event still fires if the aircraft comes near.
void PointPath::dropHead() {
    if (!pointsArray.empty())
        pointsArray.pop_front();
}

void PointPath::dropUpTo(std::string_view point) {
    // If no queued point has this name, the whole queue is emptied and marked as passed.
    for (; !pointsArray.empty() && pointsArray.front()->name != point; pointsArray.pop_front())
        pointsArray.front()->expired = true;
}

void PointPath::detour(Point at) {
    pointsArray.push_front(&watch({.at = at}));
}

PathPoint& PointPath::watch(PathPoint point) {
    return points.emplace_back(std::move(point));
}

PathPoint& PointPath::queue(PathPoint point) {
    PathPoint& added = watch(std::move(point));
    pointsArray.push_back(&added);
    return added;
}

bool PointPath::hits(const PathPoint& point) const {
    constexpr double detectionDistance = 15;
    // The area is a square, not a circle: 14 off on both axes hits, 15 off on either does not.
    return std::abs(aircraft.pos.x - point.at.x) < detectionDistance &&
           std::abs(aircraft.pos.y - point.at.y) < detectionDistance;
}

bool PointPath::activePointHitTest() {
    if (pointsArray.empty() || !hits(*pointsArray.front()))
        return false;
    pointsArray.pop_front();
    return true;
}

void PointPath::eventPointsHitTest() {
    // An event may add points, which spoils iterators; those it adds have no events.
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        PathPoint& point = points[i];
        // A condition that fails leaves the point unspent, so it is tried again on later ticks.
        if (point.expired || !point.event || !hits(point) || (point.condition && !point.condition()))
            continue;
        point.expired = true;
        point.event();
    }
}

std::function<bool()> PointPath::onGround() const {
    return [this] { return aircraft.onGround(); };
}

void PointPath::holdUnlessClearedToCross() {
    if (!aircraft.enterRunwayPermission)
        aircraft.stop();
}

void PointPath::holdShortOf(std::string_view runway) {
    aircraft.nextRunway = runwayName(runway);
    aircraft.instruction = Instruction::hold_short_of_a_runway;
    aircraft.changeFlightPhase(FlightPhase::hold_short_of_next_runway);
}

} // namespace orvane
