#include "airports/Airport.h"

#include "paths/arrivals/OMDB.h"
#include "paths/departures/OMDB.h"

namespace orvane {

// clang-format off
const Airport OMDB{
    .name = "DUBAI",
    .icao = "OMDB",
    .title = "Dubai",
    .board = 10,
    .busyness = 1.7,
    .song = 4,
    .wind = Wind::west,
    .radarHome = {50, 50},

    .arrivals = {&OMDB_Arrival_12L_N, &OMDB_Arrival_12L_S, &OMDB_Arrival_12R_N, &OMDB_Arrival_12R_S},
    .departures = {&OMDB_Departure_12L_N, &OMDB_Departure_12L_S, &OMDB_Departure_12R_N, &OMDB_Departure_12R_S},
    .entries = {
        {.route = &OMDB_Arrival_12L_N, .at = {1380, 100}, .heading = 260, .tagSpot = {1045, 100}},
        {.route = &OMDB_Arrival_12L_S, .at = {1380, 100}, .heading = 260, .tagSpot = {1045, 100}},
        {.route = &OMDB_Arrival_12R_N, .at = {150, 1004}, .heading = 360, .tagSpot = {200, 663}},
        {.route = &OMDB_Arrival_12R_S, .at = {150, 1004}, .heading = 360, .tagSpot = {200, 663}},
    },
    .parked = {
        {.route = &OMDB_Departure_12L_N, .gate = 2, .at = {675, 245}, .heading = 30, .codes = {"12Ln", "12Rn", "", ""}},
        {.route = &OMDB_Departure_12R_S, .gate = 2, .at = {685, 573}, .heading = 210, .codes = {"12Rs", "", "", ""}},
    },

    .landingButtons = {
        {.routes = {&OMDB_Arrival_12L_N, &OMDB_Arrival_12L_S}, .onRunwayChange = {&OMDB_Arrival_12L_N}},
        {.routes = {&OMDB_Arrival_12R_N, &OMDB_Arrival_12R_S}, .onRunwayChange = {&OMDB_Arrival_12R_N}},
    },
    .departureButtons = {
        .buttons = {{.number = 1, .onlyOn = Apron::topRight},
                    {.number = 2, .onlyOn = Apron::topRight},
                    {.number = 2, .label = "12R", .onlyOn = Apron::bottomRight, .shiftRight = -80}},
        .codes = {{"12Ln", &OMDB_Departure_12L_N}, {"12Rn", &OMDB_Departure_12R_N}, {"12Rs", &OMDB_Departure_12R_S}},
    },
    .taxiSwaps = {
        {.from = &OMDB_Departure_12L_N, .to = &OMDB_Departure_12R_N,
         .steps = {{"turn"}, {"holdShortLine", "holdForARunway", RunwaySwap::Clearance::cross}}},
    },

    .script = {
        .closure = Script::Closure{.runway = "12L", .stopsArrivals = false},
        .noiseAbatement = Script::NoiseAbatement{.runways = {"12L"}, .announcedAs = "12L", .cancelledAs = "12L"},
    },
};
// clang-format on

} // namespace orvane
