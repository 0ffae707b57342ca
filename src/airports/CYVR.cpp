#include "airports/Airport.h"

#include "paths/arrivals/CYVR.h"
#include "paths/departures/CYVR.h"

namespace orvane {

// clang-format off
const Airport CYVR{
    .name = "VANCOUVER",
    .icao = "CYVR",
    .title = "Vancouver",
    .board = 3,
    .busyness = 1.69,
    .song = 5,
    .wind = Wind::east,

    .arrivals = {&CYVR_Arrival_26Ln, &CYVR_Arrival_26Ls, &CYVR_Arrival_26R, &CYVR_Arrival_13n, &CYVR_Arrival_13s},
    .departures = {&CYVR_Departure_13s, &CYVR_Departure_13n, &CYVR_Departure_26Ln, &CYVR_Departure_26Ls,
                   &CYVR_Departure_26R, &CYVR_Departure_31n, &CYVR_Departure_31s},
    .entries = {
        {.route = &CYVR_Arrival_13s, .at = {950, -300}, .heading = 240, .tagSpot = {465, 16}},
        {.route = &CYVR_Arrival_26Ln, .at = {990, 1004}, .heading = 360, .tagSpot = {930, 633}},
        {.route = &CYVR_Arrival_26Ls, .at = {990, 1004}, .heading = 360, .tagSpot = {930, 633}},
        {.route = &CYVR_Arrival_26R, .at = {990, -300}, .heading = 180, .tagSpot = {990, 16}},
    },
    .parked = {
        {.route = &CYVR_Departure_13n, .gate = 1, .at = {481, 371}, .heading = 173, .codes = {"13n", "26R", ""}},
        {.route = &CYVR_Departure_13s, .gate = 1, .at = {485, 422}, .heading = 353, .codes = {"13s", "31n", "26Ln"}},
        {.route = &CYVR_Departure_31s, .gate = 1, .at = {578, 666}, .heading = 173, .codes = {"31s", "26Ls", ""}},
    },
    .threeGateAprons = {Apron::topLeft, Apron::topRight, Apron::bottomRight},

    .landingButtons = {
        {.routes = {&CYVR_Arrival_26Ln, &CYVR_Arrival_26Ls}},
        {.routes = {&CYVR_Arrival_26R}},
        {.routes = {&CYVR_Arrival_13n, &CYVR_Arrival_13s}, .onFinalApproach = {&CYVR_Arrival_13s}},
    },
    .departureButtons = {
        .buttons = {{1}, {2}, {3}},
        .codes = {{"26Ln", &CYVR_Departure_26Ln}, {"26Ls", &CYVR_Departure_26Ls}, {"26R", &CYVR_Departure_26R},
                  {"13n", &CYVR_Departure_13n}, {"13s", &CYVR_Departure_13s},
                  {"31n", &CYVR_Departure_31n}, {"31s", &CYVR_Departure_31s}},
    },
    .taxiSwaps = {
        {.from = &CYVR_Departure_31n, .before = "turn2", .to = &CYVR_Departure_26Ls,
         .detour = RunwaySwap::Detour{.unlessPassed = "turn1", .at = {497, 578}}},
    },

    .trafficMessages = {"Time to turn up the heat!  Here come some more airplanes!",
                        "Get your chair in the upright position!  Here comes the traffic.",
                        "Think you can handle air traffic control?  Here comes a traffic bash!"},
};
// clang-format on

} // namespace orvane
