#pragma once

#include "platform/base/Geometry.h"

#include <string>
#include <string_view>

namespace orvane {

constexpr Box playfield{0, 0, 1080, 704};

// The routes are laid out for these two rough factors. The exact ones would move every flight.
constexpr double MATH180DIVPI = 57.3;
constexpr double radiansPerDegree = 0.0174;

// Wraps once into 1..360.
constexpr double FixDegrees(double degrees) {
    if (degrees > 360)
        return degrees - 360;
    return degrees < 1 ? degrees + 360 : degrees;
}

// The way an aircraft on that heading moves, one unit at a time.
inline Point course(double heading) {
    const double angle = radiansPerDegree * (heading - 90);
    return {std::cos(angle), std::sin(angle)};
}

// Clockwise from straight up, neither rounded nor wrapped.
inline double rawBearing(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x) * MATH180DIVPI + 90;
}

// The bearing in whole degrees, 1..360.
inline double directPoint(Point from, Point to) {
    return FixDegrees(nearest(rawBearing(from, to)));
}

// Whether the shorter way round is to the right.
constexpr bool turnsRight(double heading, double target) {
    if (heading <= 180)
        return heading < target && target <= heading + 180;
    return target > heading || target < heading - 180;
}

// "25R" is "RUNWAY 25R".
inline std::string runwayName(std::string_view designator) {
    return "RUNWAY " + std::string(designator);
}

// "25R", from either form.
constexpr std::string_view designator(std::string_view runway) {
    constexpr std::string_view prefix = "RUNWAY ";
    return runway.starts_with(prefix) ? runway.substr(prefix.size()) : runway;
}

} // namespace orvane
