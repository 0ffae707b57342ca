#include "airports/Airport.h"

#include "paths/arrivals/EHAM.h"
#include "paths/departures/EHAM.h"

namespace orvane {

// clang-format off
const Airport EHAM{
    .name = "SCHIPHOL",
    .icao = "EHAM",
    .title = "Schiphol",
    .timeTrialTitle = "Schiphol- Time Trial",
    .board = 11,
    .busyness = 1.3,
    .song = 5,
    .wind = Wind::west,

    .arrivals = {&EHAM_Arrival_04e, &EHAM_Arrival_04w, &EHAM_Arrival_06w, &EHAM_Arrival_09w,
                 &EHAM_Arrival_36Lw, &EHAM_Arrival_36Rw},
    .departures = {&EHAM_Departure_04e, &EHAM_Departure_06w, &EHAM_Departure_09w, &EHAM_Departure_36Lw,
                   &EHAM_Departure_36Re, &EHAM_Departure_36Rw},
    .entries = {
        {.route = &EHAM_Arrival_04e, .at = {1380, 70}, .heading = 220, .tagSpot = {1045, 405}},
        {.route = &EHAM_Arrival_04w, .at = {1380, 70}, .heading = 220, .tagSpot = {1045, 405}},
        {.route = &EHAM_Arrival_09w, .at = {540, -300}, .heading = 230, .tagSpot = {189, 16}},
        {.route = &EHAM_Arrival_06w, .at = {990, -300}, .heading = 210, .tagSpot = {680, 16}},
        {.route = &EHAM_Arrival_36Lw, .at = {300, 1004}, .heading = 360, .tagSpot = {330, 663},
         .start = Entry::Start::finalByConeTest},
        {.route = &EHAM_Arrival_36Rw, .at = {1380, 500}, .heading = 270, .tagSpot = {1045, 620}},
    },
    .parked = {
        {.route = &EHAM_Departure_09w, .gate = 1, .at = {602, 257}, .heading = 333},
        {.route = &EHAM_Departure_04e, .gate = 1, .at = {987, 281}, .heading = 133},
    },

    .landingButtons = {{.routes = {&EHAM_Arrival_36Lw}}, {.routes = {&EHAM_Arrival_36Rw}},
                       {.routes = {&EHAM_Arrival_09w}},
                       {.routes = {&EHAM_Arrival_04e}, .onRunwayChange = {&EHAM_Arrival_04w}}},
    .departureButtons = {.buttons = {
        {.number = 1, .route = &EHAM_Departure_36Lw, .onlyOn = Apron::topLeft},
        {.number = 2, .route = &EHAM_Departure_36Rw, .onlyOn = Apron::topLeft},
        {.number = 3, .route = &EHAM_Departure_09w, .onlyOn = Apron::topLeft},
        {.number = 4, .route = &EHAM_Departure_06w, .onlyOn = Apron::topLeft},
        {.number = 1, .route = &EHAM_Departure_04e, .onlyOn = Apron::topRight},
        {.number = 2, .route = &EHAM_Departure_36Re, .onlyOn = Apron::topRight},
    }},
    .taxiSwaps = {{.from = &EHAM_Departure_04e, .before = "turn1", .to = &EHAM_Departure_36Re}},
};
// clang-format on

} // namespace orvane
