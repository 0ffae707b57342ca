#pragma once

#include "progress/Shift.h"

#include <string_view>

namespace orvane {

// Fourteen ticks of the arrival timer; each "1" releases an aircraft.
using TrafficRate = std::string_view;
constexpr TrafficRate trafficRate6 = "10101100100100";
constexpr TrafficRate trafficRate8 = "11011010101001";
constexpr TrafficRate trafficRate11 = "11101110110111";
constexpr TrafficRate trafficRate14 = "11111111111111";

// One answer to the question that opens a level.
struct ModeChoice {
    std::string_view label;
    GameMode gameMode;
    TrafficRate trafficRate; // empty where it follows the player's progress
    std::string_view message;
    double delay = 7000; // between ticks, before the airport's own weight
    ContinuousPlayMode continuousPlayMode = ContinuousPlayMode::normal;
};

// clang-format off
inline constexpr ModeChoice buildingTraffic{"BUILDING TRAFFIC", GameMode::buildingTraffic, {},
    "You have selected 'BUILDING TRAFFIC' mode.  How very brave of you!"};
inline constexpr ModeChoice timeTrial{"TIME TRIAL", GameMode::timeTrial, {},
    "You are under a TIME LIMIT.  How many planes can you move in 10 minutes?"};
inline constexpr ModeChoice move100{"MOVE 100 AIRPLANES", GameMode::move100, trafficRate14,
    "Can you move 100 airplanes under intense traffic conditions?", 8300};
inline constexpr ModeChoice lightTraffic{"Go Easy On Me", GameMode::continuousPlay, trafficRate8,
    "Continuous, steady light traffic with unlimited crashes."};
inline constexpr ModeChoice moderateTraffic{"I Can Handle Traffic", GameMode::continuousPlay, trafficRate11,
    "Continuous, steady moderate traffic with unlimited crashes."};
inline constexpr ModeChoice heavyTraffic{"I Want Vorlix!", GameMode::continuousPlay, trafficRate14,
    "Continuous, heavy traffic with unlimited crashes.", 7000, ContinuousPlayMode::vorlix};
// clang-format on

} // namespace orvane
