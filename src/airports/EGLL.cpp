#include "airports/Airport.h"

#include "paths/arrivals/EGLL.h"
#include "paths/departures/EGLL.h"

namespace orvane {

// clang-format off
const Airport EGLL{
    .name = "HEATHROW",
    .icao = "EGLL",
    .title = "Heathrow",
    .board = 7,
    .busyness = 1.3,
    .song = 4,
    .wind = Wind::east,

    .arrivals = {&EGLL_Arrival_27L, &EGLL_Arrival_27Lover, &EGLL_Arrival_27R, &EGLL_Arrival_27Rover},
    .departures = {&EGLL_Departure_27Ln, &EGLL_Departure_27Ls, &EGLL_Departure_27Rn, &EGLL_Departure_27Rs},
    .entries = {
        {.route = &EGLL_Arrival_27R, .at = {-300, 75}, .heading = 90, .tagSpot = {30, 75}},
        {.route = &EGLL_Arrival_27Rover, .at = {460, 1004}, .heading = 360, .tagSpot = {475, 663}},
        {.route = &EGLL_Arrival_27L, .at = {-300, 629}, .heading = 90, .tagSpot = {30, 629}},
        {.route = &EGLL_Arrival_27Lover, .at = {358, -300}, .heading = 180, .tagSpot = {358, 16}},
    },
    .parked = {
        {.route = &EGLL_Departure_27Rn, .gate = 1, .at = {358, 301}, .heading = 180, .codes = {"27Rn", "27Ln"}},
        {.route = &EGLL_Departure_27Rn, .gate = 2, .at = {398, 301}, .heading = 180, .codes = {"27Rn", "27Ln"}},
        {.route = &EGLL_Departure_27Rn, .gate = 3, .at = {438, 301}, .heading = 180, .codes = {"27Rn", "27Ln"}},
        {.route = &EGLL_Departure_27Rn, .gate = 4, .at = {478, 301}, .heading = 180, .codes = {"27Rn", "27Ln"}},
        {.route = &EGLL_Departure_27Ls, .gate = 1, .at = {363, 363}, .heading = 360, .codes = {"27Ls", "27Rs"}},
        {.route = &EGLL_Departure_27Ls, .gate = 2, .at = {403, 363}, .heading = 360, .codes = {"27Ls", "27Rs"}},
        {.route = &EGLL_Departure_27Ls, .gate = 3, .at = {443, 363}, .heading = 360, .codes = {"27Ls", "27Rs"}},
        {.route = &EGLL_Departure_27Ls, .gate = 4, .at = {483, 363}, .heading = 360, .codes = {"27Ls", "27Rs"}},
    },

    .landingButtons = {{.routes = {&EGLL_Arrival_27L}}, {.routes = {&EGLL_Arrival_27R}}},
    .departureButtons = {
        .buttons = {{1}, {2}},
        .codes = {{"27Ln", &EGLL_Departure_27Ln}, {"27Rn", &EGLL_Departure_27Rn},
                  {"27Ls", &EGLL_Departure_27Ls}, {"27Rs", &EGLL_Departure_27Rs}},
    },
    .taxiSwaps = {
        {.from = &EGLL_Departure_27Rn, .before = "turn1", .to = &EGLL_Departure_27Ln},
        {.from = &EGLL_Departure_27Ls, .before = "turn1", .to = &EGLL_Departure_27Rs},
    },

    .script = {
        .closure = Script::Closure{.runway = "27R", .reason = "sweeping", .fined = false,
                                   .diversion = &EGLL_Arrival_27L},
        .noiseAbatement = Script::NoiseAbatement{.runways = {"27R"}, .announcedAs = "27R", .cancelledAs = "27R"},
    },
};
// clang-format on

} // namespace orvane
