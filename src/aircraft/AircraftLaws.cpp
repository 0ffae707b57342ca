/*
 * Brings an aircraft's actual values towards its assigned ones, which routes and instructions set.
 * motion() steps position, heading and altitude, while update() steps the speed, then the route,
 * and counts the cost of standing still. An aircraft that gives way skips motion() but not
 * update(), so its speed and route go on ticking while it waits.
 */
#include "aircraft/Aircraft.h"

#include "aircraft/Tools.h"

namespace orvane {
namespace {

constexpr double speedScale = 0.013; // playfield units per frame at speed 1
constexpr double headingTolerance = 2;
constexpr double glideSlope = 1.8;
constexpr double wreckDeceleration = 2;
constexpr double immediateTakeoffBoost = 1.5;

// Both steps may run, so a value that overshoots its target is pulled back at once.
void approach(double& value, double target, double up, double down) {
    if (target > value)
        value += up;
    if (target < value)
        value -= down;
}

} // namespace

void Aircraft::motion() {
    if (givingWay())
        return;
    const Point step = course(heading);
    pos.x += step.x * speed * speedScale;
    pos.y += step.y * speed * speedScale;
    body.position = pos;
    datatag.follow(pos);
    // A wreck slides on along its last heading, but no longer turns, climbs or sinks.
    if (exploding)
        return;
    headingChange();
    altitudeChange();
}

void Aircraft::update() {
    speedChange();
    path->update();
    if (speed == 0 && flightPhase != FlightPhase::loading) {
        // Each tick of standing takes a point off the movement's worth, down to 0 at the lowest;
        // time spent loading is free.
        pointsForMovement = std::max(pointsForMovement - 1, 0);
        hub.delay();
    }
}

void Aircraft::headingChange() {
    headingAssigned = FixDegrees(headingAssigned);
    heading = FixDegrees(heading);
    const double difference = std::abs(heading - headingAssigned);
    if (difference <= headingTolerance) {
        unbank();
        return;
    }
    // A gap above 2 and up to 4 is closed in one step, so the heading lands exactly on its target:
    // at a turn rate of 2, a gap of 5 shrinks to 3 and then to 0.
    if (difference <= 4) {
        heading = headingAssigned;
    } else {
        const bool right = turnsRight(heading, headingAssigned);
        heading += right ? turnRate : -turnRate;
        // Turns on the ground stay level.
        if (altitude > 10)
            bank(right);
    }
    body.rotation = heading;
}

bool Aircraft::turning() const {
    return std::abs(heading - headingAssigned) > headingTolerance;
}

void Aircraft::bank(bool right) {
    if (!right)
        body.mirrored = true;
    body.bankFrame = std::min(body.bankFrame + 1, Body::fullBank);
}

void Aircraft::unbank() {
    body.bankFrame = std::max(body.bankFrame - 1, 1);
    // The mirroring lasts until the wings are level, or the picture would flip sides in the middle
    // of a left bank.
    if (body.bankFrame == 1)
        body.mirrored = false;
}

void Aircraft::altitudeChange() {
    switch (flightPhase) {
    case FlightPhase::inbound:
        altitude = altitudeAssigned = path->inboundAltitude();
        break;
    case FlightPhase::final_approach:
        if (const auto run = path->landingRun())
            altitude = altitudeAssigned = glideSlope * distance(pos, run->threshold);
        break;
    case FlightPhase::landing_roll:
        altitude = altitude > 0 ? altitude - 1 : 0;
        break;
    case FlightPhase::climbout:
        altitudeAssigned = 450;
        break;
    case FlightPhase::go_around:
    case FlightPhase::vectors:
        altitudeAssigned = 475;
        break;
    default:
        return;
    }
    approach(altitude, altitudeAssigned, type->climbRate, type->climbRate);
}

void Aircraft::speedChange() {
    // Ends exactly on the target, as the tests for a standing aircraft need a speed of exactly 0.
    // The window is wider than the largest gain in one tick, 5 * 1.5 = 7.5.
    if (std::abs(speed - speedAssigned) <= 8)
        speed = speedAssigned;
    approach(speed, speedAssigned, type->acceleration * (immediateTakeoff ? immediateTakeoffBoost : 1),
             exploding ? wreckDeceleration : type->deceleration);
}

void Aircraft::stop() {
    rollAt(0);
}

void Aircraft::rollAt(double newSpeed) {
    speed = speedAssigned = newSpeed;
}

void Aircraft::snapTo(double newHeading) {
    // The picture is turned here too, because headingChange() leaves it alone when there is no
    // turn to make.
    heading = headingAssigned = body.rotation = newHeading;
}

void Aircraft::giveWayTo(const Aircraft& other) {
    stopForTraffic = &other;
    // Call this only while not already giving way: a second call would save the frozen heading
    // over the real target, and resumeAfterGivingWay() would then restore the wrong one.
    headingAssignedBeforeGivingWay = headingAssigned;
    headingAssigned = heading;
}

void Aircraft::resumeAfterGivingWay() {
    stopForTraffic = nullptr;
    headingAssigned = headingAssignedBeforeGivingWay;
}

} // namespace orvane
