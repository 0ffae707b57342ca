#include "airports/Airport.h"

#include "paths/arrivals/LPMA.h"
#include "paths/departures/LPMA.h"

namespace orvane {

// clang-format off
const Airport LPMA{
    .name = "FUNCHAL",
    .icao = "LPMA",
    .title = "Funchal",
    .board = 8,
    .busyness = 2.6,
    .move100Stretch = 1.1,
    .efficiencyPerMovement = 3,
    .song = 6,
    .wind = Wind::east,

    .arrivals = {&LPMA_Arrival_23, &LPMA_Arrival_23_bt},
    .departures = {&LPMA_Departure_23},
    .entries = {
        {.route = &LPMA_Arrival_23_bt, .at = {950, 1004}, .heading = 350, .tagSpot = {870, 633},
         .types = TypePool::jets},
        {.route = &LPMA_Arrival_23_bt, .at = {-300, 280}, .heading = 74, .tagSpot = {30, 200},
         .types = TypePool::jets},
        {.route = &LPMA_Arrival_23, .at = {-300, 280}, .heading = 74, .tagSpot = {30, 200},
         .types = TypePool::turboprop},
    },
    .parked = {
        {.route = &LPMA_Departure_23, .gate = 1, .at = {370, 523}, .heading = 140},
        {.route = &LPMA_Departure_23, .gate = 2, .at = {403, 495}, .heading = 140},
        {.route = &LPMA_Departure_23, .gate = 3, .at = {436, 467}, .heading = 140},
    },
    .threeGateAprons = {Apron::topRight},

    .landingButtons = {{.routes = {&LPMA_Arrival_23_bt}}},
    .singleRunway = true,
    .departureButtons = {.buttons = {{.number = 1, .route = &LPMA_Departure_23, .shiftRight = 80}}},
};
// clang-format on

} // namespace orvane
