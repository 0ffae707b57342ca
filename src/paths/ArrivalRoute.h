#pragma once

#include "aircraft/FlightState.h"
#include "paths/Taxiway.h"

namespace orvane {

// The open arc of bearings clockwise from one bound to the other.
struct Window {
    double from;
    double to;

    [[nodiscard]] constexpr bool holds(double bearing) const {
        return from < to ? from < bearing && bearing < to : bearing > from || bearing < to;
    }
};

// When an arrival looks for a short cut to `final`.
enum class ConeTest {
    onRunwayChange, // on its first tick, if it has just been given this runway
    onFirstTick,    // on its first tick, always
    atOnce,         // while the route is built
};

// The way to final approach: by whichever base leg is nearer, unless the route joins overhead.
struct Approach {
    enum class Base { left, right };
    struct OverheadJoin {
        Point overhead;
        Point downwind;
        Base base;
    };

    std::optional<OverheadJoin> join;
    Point lb;
    Point finalLb;
    Point rb;
    Point finalRb;
    Point final;
    // By its bearing to `final`, an aircraft skips the whole base leg (inner) or only its first point (outer).
    Window inner;
    Window outer;
    int innerSkips = 2;
    ConeTest coneTest = ConeTest::onRunwayChange;
    double altitude = 500;
};

// From touchdown to leaving the runway.
struct Landing {
    std::optional<double> heading; // taken at once at the threshold
    Point threshold;
    Point delayDeceleration;
    bool realigns = false;          // takes the heading again at `delayDeceleration`
    std::optional<double> rolloutY; // and is put on this line there
    Point decelerateForExit;
    Point exit;
    bool exitsAtTaxiSpeed = false;
    std::optional<double> exitSpeed; // the speed itself, whatever its target
    std::string_view exitNames;      // the next runway from the exit on, where none is crossed
};

// An apron as arrivals reach it.
struct Stands {
    Apron apron;
    Point parkingQueue;
    std::vector<Point> approach;           // from the queue towards every gate
    std::vector<std::vector<Point>> gates; // then the points of each gate, the last being its stand
};

// The chart of one way in, from the approach to a gate. ArrivalPath flies it.
struct ArrivalRoute {
    std::string_view name;
    std::string_view runway;
    Instruction instruction = Instruction::hold_short_of_a_runway;
    Approach approach;
    Landing landing;
    Taxiway taxi;
    // The one crossing is the way back onto the landing runway, and the landing run passes its far point first.
    bool backTaxi = false;
    Stands stands;
    // The departure-runway codes left on the aircraft: one list for all gates, or one for each.
    std::vector<std::vector<std::string_view>> codes;
};

} // namespace orvane
