#include "airports/Airport.h"

#include "paths/arrivals/PANC.h"
#include "paths/departures/PANC.h"

namespace orvane {

// clang-format off
const Airport PANC{
    .name = "ANCHORAGE",
    .icao = "PANC",
    .title = "Anchorage",
    .board = 6,
    .busyness = 1.3,
    .song = 8,
    .wind = Wind::east,

    .arrivals = {&PANC_Arrival_24L, &PANC_Arrival_24R, &PANC_Arrival_32},
    .departures = {&PANC_Departure_24L, &PANC_Departure_24R, &PANC_Departure_32},
    .entries = {
        {.route = &PANC_Arrival_24L, .at = {50, 1304}, .heading = 58, .tagSpot = {600, 663}},
        {.route = &PANC_Arrival_32, .at = {270, -300}, .heading = 153, .tagSpot = {420, 16}},
        {.route = &PANC_Arrival_24R, .at = {-300, 385}, .heading = 74, .tagSpot = {30, 280}},
    },
    .parked = {
        {.route = &PANC_Departure_24L, .gate = 1, .at = {395, 156}, .heading = 14},
        {.route = &PANC_Departure_24L, .gate = 2, .at = {436, 164}, .heading = 14},
        {.route = &PANC_Departure_24L, .gate = 3, .at = {478, 174}, .heading = 14},
        {.route = &PANC_Departure_24L, .gate = 4, .at = {518, 183}, .heading = 14},
    },

    .landingButtons = {{.routes = {&PANC_Arrival_24L}}, {.routes = {&PANC_Arrival_24R}},
                       {.routes = {&PANC_Arrival_32}}},
    .departureButtons = {.buttons = {{1, &PANC_Departure_24L}, {2, &PANC_Departure_24R}, {3, &PANC_Departure_32}}},
    .taxiSwaps = {
        {.from = &PANC_Departure_32, .before = "turn3", .to = &PANC_Departure_24L, .steps = {{"turn1"}, {"turn2"}}},
        {.from = &PANC_Departure_24R, .before = "turn3", .to = &PANC_Departure_32, .steps = {{"turn1"}, {"turn2"}}},
    },
    .crossingSwaps = {
        {.from = &PANC_Departure_24L, .before = "turn3", .to = &PANC_Departure_24R, .steps = {{"turn1"}, {"turn2"}}},
    },

    .script = {
        .closure = Script::Closure{.runway = "32", .diversion = &PANC_Arrival_24L},
        .noiseAbatement = Script::NoiseAbatement{.runways = {"24L", "24R"}, .announcedAs = "24L & R",
                                                 .cancelledAs = "24L & R", .finedAs = "24 L/R"},
    },
};
// clang-format on

} // namespace orvane
