#include "airports/Airport.h"

#include "paths/arrivals/LSZH.h"
#include "paths/departures/LSZH.h"

namespace orvane {

// clang-format off
const Airport LSZH{
    .name = "ZURICH",
    .icao = "LSZH",
    .title = "Zurich",
    .board = 12,
    .busyness = 1.5,
    .song = 6,
    .wind = Wind::east,

    .arrivals = {&LSZH_Arrival_28s, &LSZH_Arrival_32n, &LSZH_Arrival_32s, &LSZH_Arrival_34n, &LSZH_Arrival_34s},
    .departures = {&LSZH_Departure_28n, &LSZH_Departure_28s, &LSZH_Departure_32n, &LSZH_Departure_32s,
                   &LSZH_Departure_34n},
    .entries = {
        {.route = &LSZH_Arrival_28s, .at = {365, -300}, .heading = 140, .tagSpot = {620, 16}},
        {.route = &LSZH_Arrival_28s, .at = {365, -300}, .heading = 140, .tagSpot = {620, 16}},
        {.route = &LSZH_Arrival_32n, .at = {1220, 1010}, .heading = 320, .tagSpot = {850, 663},
         .start = Entry::Start::finalByConeTest},
        {.route = &LSZH_Arrival_32s, .at = {1220, 1010}, .heading = 320, .tagSpot = {850, 663},
         .start = Entry::Start::finalByConeTest},
        {.route = &LSZH_Arrival_34n, .at = {-230, -300}, .heading = 150, .tagSpot = {30, 170}},
        {.route = &LSZH_Arrival_34s, .at = {-230, -300}, .heading = 150, .tagSpot = {30, 170}},
    },
    .parked = {
        {.route = &LSZH_Departure_32s, .gate = 1, .at = {490, 509}, .heading = 190, .codes = {"28s", "32s"}},
        {.route = &LSZH_Departure_34n, .gate = 1, .at = {392, 216}, .heading = 70, .codes = {"28n", "32n", "34n"}},
    },
    .threeGateAprons = {Apron::topLeft, Apron::bottomRight},

    .landingButtons = {
        {.routes = {&LSZH_Arrival_28s}},
        {.routes = {&LSZH_Arrival_32s}, .onFinalApproach = {&LSZH_Arrival_32n}, .onRunwayChange = {&LSZH_Arrival_32n}},
        {.routes = {&LSZH_Arrival_34n}, .onFinalApproach = {&LSZH_Arrival_34s}, .onRunwayChange = {&LSZH_Arrival_34s}},
    },
    .departureButtons = {
        .buttons = {{1}, {2}, {3}},
        .codes = {{"28n", &LSZH_Departure_28n}, {"32n", &LSZH_Departure_32n}, {"34n", &LSZH_Departure_34n},
                  {"28s", &LSZH_Departure_28s}, {"32s", &LSZH_Departure_32s}},
    },
};
// clang-format on

} // namespace orvane
