#include "airports/Airport.h"

#include "paths/arrivals/LEBL.h"
#include "paths/departures/LEBL.h"

namespace orvane {

// clang-format off
const Airport LEBL{
    .name = "BARCELONA",
    .icao = "LEBL",
    .title = "Barcelona",
    .board = 9,
    .busyness = 1.7,
    .song = 9,
    .wind = Wind::west,

    .arrivals = {&LEBL_Arrival_02_n, &LEBL_Arrival_02_s, &LEBL_Arrival_07L_n, &LEBL_Arrival_07L_s,
                 &LEBL_Arrival_07R_n, &LEBL_Arrival_07R_s},
    .departures = {&LEBL_Departure_02_n, &LEBL_Departure_02_s, &LEBL_Departure_07L_n, &LEBL_Departure_07L_s,
                   &LEBL_Departure_07R_n, &LEBL_Departure_07R_s},
    .entries = {
        {.route = &LEBL_Arrival_02_n, .at = {1210, -300}, .heading = 200, .tagSpot = {1045, 16}},
        {.route = &LEBL_Arrival_02_s, .at = {1210, -300}, .heading = 200, .tagSpot = {1045, 16}},
        {.route = &LEBL_Arrival_07L_n, .at = {1110, -300}, .heading = 240, .tagSpot = {670, 16}},
        {.route = &LEBL_Arrival_07L_s, .at = {1110, -300}, .heading = 240, .tagSpot = {670, 16}},
        {.route = &LEBL_Arrival_07R_n, .at = {-300, 750}, .heading = 75, .tagSpot = {100, 663},
         .start = Entry::Start::finalByConeTest},
        {.route = &LEBL_Arrival_07R_s, .at = {-300, 750}, .heading = 75, .tagSpot = {100, 663},
         .start = Entry::Start::finalByConeTest},
    },
    .parked = {
        {.route = &LEBL_Departure_02_n, .gate = 1, .at = {609, 203}, .heading = 340, .codes = {"07Ln", "07Rn", "02n"}},
        {.route = &LEBL_Departure_02_n, .gate = 2, .at = {571, 216}, .heading = 340, .codes = {"07Ln", "07Rn", "02n"}},
        {.route = &LEBL_Departure_02_s, .gate = 1, .at = {432, 515}, .heading = 250, .codes = {"07Ls", "07Rs", "02s"}},
    },
    .threeGateAprons = {Apron::bottomRight},

    .landingButtons = {{.routes = {&LEBL_Arrival_07L_s}}, {.routes = {&LEBL_Arrival_07R_n}},
                       {.routes = {&LEBL_Arrival_02_s}}},
    .departureButtons = {
        .buttons = {{1}, {2}, {3}},
        .codes = {{"07Ln", &LEBL_Departure_07L_n}, {"07Rn", &LEBL_Departure_07R_n}, {"02n", &LEBL_Departure_02_n},
                  {"07Ls", &LEBL_Departure_07L_s}, {"07Rs", &LEBL_Departure_07R_s}, {"02s", &LEBL_Departure_02_s}},
    },

    .script = {.groundStop = true},
};
// clang-format on

} // namespace orvane
