#pragma once

#include <string_view>

namespace orvane {

enum class FlightPhase {
    inbound,
    final_approach,
    landing_roll,
    expedite_off,
    hold_short_of_next_runway,
    will_cross_next_runway,
    taxi_in,
    loading,
    request_taxi,
    taxi_out,
    past_hold_line,
    takeoff_roll,
    climbout,
    vectors,
    go_around,
};

// The last clearance that an aircraft was given.
enum class Instruction { hold_short, hold_short_of_a_runway, cross_a_runway, line_up, cleared_for_takeoff, taxi_in };

// Where a departure stops: at the hold line, lined up on the runway, or nowhere.
enum class StopForAtc { stop, go, takeoff };

enum class SpeedAdjusted { slow, normal, fast };

enum class Movement { arrival, departure };

enum class Apron { topRight, bottomRight, topLeft, bottomLeft };

std::string_view word(FlightPhase phase);
std::string_view word(Instruction instruction);
std::string_view word(Apron apron);

} // namespace orvane
