#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// One step of a taxi route: a corner, or the hold point before a runway together with the point just past it.
struct TaxiStep {
    // What runway swaps call the point. A crossing's is the ending of "holdForARunway" and "pastHoldForARunway".
    std::string_view name;
    Point at;
    std::optional<Point> past;
    std::string_view runway;
    // The landing run passes this crossing's points, so they count only once the aircraft is off the runway.
    bool afterExit = false;
};

using Taxiway = std::vector<TaxiStep>;

// A corner that is only steered for.
constexpr TaxiStep via(Point at) {
    return {.at = at};
}

// A corner that remembers being passed.
constexpr TaxiStep turn(std::string_view name, Point at) {
    return {.name = name, .at = at};
}

constexpr TaxiStep cross(std::string_view runway, Point hold, Point past, std::string_view name = {}) {
    return {.name = name, .at = hold, .past = past, .runway = runway};
}

constexpr TaxiStep afterExit(TaxiStep crossing) {
    crossing.afterExit = true;
    return crossing;
}

// For routes that share a stretch.
inline Taxiway operator+(Taxiway first, const Taxiway& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The first runway crossed from that step on; empty if there is none.
inline std::string_view nextCrossing(const Taxiway& taxiway, std::size_t from = 0) {
    for (; from < taxiway.size(); ++from)
        if (taxiway[from].past)
            return taxiway[from].runway;
    return {};
}

} // namespace orvane
