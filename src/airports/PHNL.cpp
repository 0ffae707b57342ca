#include "airports/Airport.h"

#include "paths/arrivals/PHNL.h"
#include "paths/departures/PHNL.h"

namespace orvane {

using Clearance = RunwaySwap::Clearance;

// clang-format off
const Airport PHNL{
    .name = "HONOLULU",
    .icao = "PHNL",
    .title = "Honolulu",
    .board = 2,
    .busyness = 1.98,
    .song = 3,
    .wind = Wind::west,

    .arrivals = {&PHNL_Arrival_04L, &PHNL_Arrival_04R, &PHNL_Arrival_08L, &PHNL_Arrival_08R},
    .departures = {&PHNL_Departure_04L, &PHNL_Departure_04R, &PHNL_Departure_08L, &PHNL_Departure_08R,
                   &PHNL_Departure_08R2},
    .entries = {
        {.route = &PHNL_Arrival_04L, .at = {100, -300}, .heading = 150, .tagSpot = {240, 16}},
        {.route = &PHNL_Arrival_04R, .at = {1380, 704}, .heading = 280, .tagSpot = {1014, 650}},
        {.route = &PHNL_Arrival_04R, .at = {1380, 704}, .heading = 280, .tagSpot = {930, 633}},
        {.route = &PHNL_Arrival_08L, .at = {-300, 345}, .heading = 80, .tagSpot = {35, 270},
         .start = Entry::Start::finalPastLeftBase},
        {.route = &PHNL_Arrival_08R, .at = {-300, 585}, .heading = 80, .tagSpot = {35, 520},
         .start = Entry::Start::finalPastRightBase},
    },
    .parked = {
        {.route = &PHNL_Departure_08L, .gate = 4, .at = {523, 40}, .heading = 350},
        {.route = &PHNL_Departure_08L, .gate = 2, .at = {622, 23}, .heading = 350},
        {.route = &PHNL_Departure_08L, .gate = 1, .at = {669, 15}, .heading = 350},
    },

    .landingButtons = {{.routes = {&PHNL_Arrival_08L}}, {.routes = {&PHNL_Arrival_08R}},
                       {.routes = {&PHNL_Arrival_04L}}, {.routes = {&PHNL_Arrival_04R}}},
    .departureButtons = {.buttons = {{1, &PHNL_Departure_08L}, {2, &PHNL_Departure_08R},
                                     {3, &PHNL_Departure_04L}, {4, &PHNL_Departure_04R}}},
    .taxiSwaps = {
        {.from = &PHNL_Departure_08L, .to = &PHNL_Departure_08R,
         .steps = {{"turn1"}, {"turn2"}, {"turn3"}, {"holdShortLine", "holdForARunway08l", Clearance::cross}}},
        {.from = &PHNL_Departure_04L, .to = &PHNL_Departure_04R, .nextRunway = "RUNWAY 04L",
         .steps = {{"turn1"}, {"turn2"}, {"holdForARunway08l"}, {"pastHoldForARunway08l"},
                   {"holdShortLine", "holdForARunway04l", Clearance::cross}}},
        {.from = &PHNL_Departure_04R, .after = "turn3", .to = &PHNL_Departure_08R2, .nextRunway = "RUNWAY 04R",
         .steps = {{"turn1"}, {"turn2"}, {"holdForARunway08l"}, {"pastHoldForARunway08l"}, {"holdForARunway04l"},
                   {"pastHoldForARunway04l"}, {"holdForARunway04r"}, {"pastHoldForARunway04r"}, {"turn3"}, {"turn4"},
                   {"holdShortLine", "holdForARunway04r2", Clearance::cross}}},
    },
    .crossingSwaps = {
        {.from = &PHNL_Departure_08R, .unlessClosed = true, .to = &PHNL_Departure_08L,
         .steps = {{"turn1"}, {"turn2"}, {"turn3"}, {"holdForARunway08l", "holdShortLine", Clearance::lineUp}}},
        {.from = &PHNL_Departure_04R, .after = "pastHoldForARunway04l", .to = &PHNL_Departure_08R2,
         .nextRunway = "RUNWAY 04R",
         .steps = {{"turn1"}, {"turn2"}, {"holdForARunway08l"}, {"pastHoldForARunway08l"}, {"holdForARunway04l"},
                   {"pastHoldForARunway04l"}, {"holdForARunway04r"}}},
        {.from = &PHNL_Departure_04R, .before = "pastHoldForARunway04l", .to = &PHNL_Departure_04L,
         .steps = {{"turn1"}, {"turn2"}, {"holdForARunway08l"},
                   {.passed = "pastHoldForARunway08l", .taxisOut = true, .nextRunway = "04L"},
                   {"holdForARunway04l", "holdShortLine"}}},
        {.from = &PHNL_Departure_04L, .to = &PHNL_Departure_04R,
         .steps = {{"turn1"}, {"turn2"}, {"holdForARunway08l"}}},
    },

    .trafficMessages = {"We're turning up the traffic rate because you can handle it!",
                        "Rush hour is approaching... it's about to get busier!",
                        "Here come the tourists!  You will have to work faster!"},
    .script = {
        .closure = Script::Closure{.runway = "08L"},
        .noiseAbatement = Script::NoiseAbatement{.runways = {"04L", "04R"}, .announcedAs = "04L & R",
                                                 .cancelledAs = "04L and R", .finedAs = "04 L/R"},
    },
};
// clang-format on

} // namespace orvane
