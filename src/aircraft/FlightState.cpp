/*
 * Gives the words for phases, instructions and aprons by using the enum's value as an index into a
 * table. Each table must keep the order of its enum in the header, for two swapped words would
 * still compile.
 */
#include "aircraft/FlightState.h"

#include <array>

namespace orvane {

std::string_view word(FlightPhase phase) {
    constexpr std::array words{"inbound",
                               "final_approach",
                               "landing_roll",
                               "expedite_off",
                               "hold_short_of_next_runway",
                               "will_cross_next_runway",
                               "taxi_in",
                               "loading",
                               "request_taxi",
                               "taxi_out",
                               "past_hold_line",
                               "takeoff_roll",
                               "climbout",
                               "vectors",
                               "go_around"};
    // The words are literals, so the returned view outlives the local table. A value past the end
    // throws std::out_of_range.
    return words.at(static_cast<std::size_t>(phase));
}

std::string_view word(Instruction instruction) {
    constexpr std::array words{"hold_short", "hold_short_of_a_runway", "cross_a_runway",
                               "line_up",    "cleared_for_takeoff",    "taxi_in"};
    // For example, line_up has the value 3 and so picks the fourth word.
    return words.at(static_cast<std::size_t>(instruction));
}

std::string_view word(Apron apron) {
    constexpr std::array words{"topRight", "bottomRight", "topLeft", "bottomLeft"};
    return words.at(static_cast<std::size_t>(apron));
}

} // namespace orvane
