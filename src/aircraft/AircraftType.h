#pragma once

#include <span>
#include <string_view>

namespace orvane {

// Every type rolls out, taxis and is pushed back at the same speeds.
constexpr double speedRollout = 40;
constexpr double speedTaxi = 20;
constexpr double speedPushBack = -30;
// Up to this speed aircraft give way to each other; above it they collide.
constexpr double conflictSpeed = 26;

// How one type of aircraft looks, sounds and performs.
struct AircraftType {
    std::string_view key;
    std::string_view name;
    std::string_view picture;
    int shadowFrame;
    std::string_view landingSound;
    std::string_view takeoffSound;
    double speedArrival;
    double speedDeparture;
    double acceleration;
    double deceleration;
    double climbRate;
    // This aircraft's share of the distance at which two are in conflict: at speed, and while both taxi.
    double conflictDistance;
    double bumpConflictDistance;
};

enum class TypePool { all, jets, turboprop };

std::span<const AircraftType> aircraftTypes(TypePool pool = TypePool::all);
// Null for an unknown key.
const AircraftType* findAircraftType(std::string_view key);

} // namespace orvane
