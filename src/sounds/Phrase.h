#pragma once

namespace orvane {

// What a pilot can say between the callsign and the runway.
enum class Phrase {
    none,
    request_taxi,
    on_the_pushback,
    hold_short,
    cross,
    line_up,
    cleared_for_takeoff,
    cleared_immediate_takeoff,
    expedite_off,
    going_around,
    slow_down,
    speed_up,
    right_turn,
    left_turn,
    will_land,
};

} // namespace orvane
