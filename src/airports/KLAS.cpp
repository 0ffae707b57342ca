#include "airports/Airport.h"

#include "paths/arrivals/KLAS.h"
#include "paths/departures/KLAS.h"

namespace orvane {

using Clearance = RunwaySwap::Clearance;

// clang-format off
const Airport KLAS{
    .name = "LAS VEGAS",
    .icao = "KLAS",
    .title = "Las Vegas",
    .board = 1,
    .busyness = 1.3,
    .song = 4,
    .wind = Wind::east,

    .arrivals = {&KLAS_Arrival_01L, &KLAS_Arrival_01R, &KLAS_Arrival_25L, &KLAS_Arrival_25R},
    .departures = {&KLAS_Departure_01L, &KLAS_Departure_01R, &KLAS_Departure_25L, &KLAS_Departure_25R},
    .entries = {
        {.route = &KLAS_Arrival_25L, .at = {-300, 650}, .heading = 70, .tagSpot = {72, 633}},
        {.route = &KLAS_Arrival_25R, .at = {900, -300}, .heading = 180, .tagSpot = {930, 16}},
        {.route = &KLAS_Arrival_01L, .at = {0, -300}, .heading = 170, .tagSpot = {72, 16}},
        {.route = &KLAS_Arrival_01R, .at = {1380, 600}, .heading = 280, .tagSpot = {1014, 643}},
    },
    .parked = {
        {.route = &KLAS_Departure_25L, .gate = 4, .at = {772, 189}, .heading = 30},
        {.route = &KLAS_Departure_25L, .gate = 2, .at = {696, 144}, .heading = 30},
        {.route = &KLAS_Departure_25L, .gate = 1, .at = {658, 120}, .heading = 30},
    },

    .landingButtons = {{.routes = {&KLAS_Arrival_25L}}, {.routes = {&KLAS_Arrival_25R}},
                       {.routes = {&KLAS_Arrival_01L}}, {.routes = {&KLAS_Arrival_01R}}},
    .departureButtons = {.buttons = {{1, &KLAS_Departure_25L}, {2, &KLAS_Departure_25R},
                                     {3, &KLAS_Departure_01L}, {4, &KLAS_Departure_01R}}},
    .taxiSwaps = {
        {.from = &KLAS_Departure_25R, .to = &KLAS_Departure_25L,
         .steps = {{"turn"}, {"holdShortLine", "holdForARunway", Clearance::cross}}},
        {.from = &KLAS_Departure_01R, .to = &KLAS_Departure_01L, .nextRunway = "RUNWAY 01R",
         .steps = {{"turn1"}, {"turn2"}, {"holdForARunway27r"}, {"pastHoldForARunway27r"}, {"turn3"},
                   {"holdShortLine", "holdForARunway01r", Clearance::cross}}},
    },
    .crossingSwaps = {
        {.from = &KLAS_Departure_25L, .unlessClosed = true, .to = &KLAS_Departure_25R,
         .steps = {{"turn"}, {"holdForARunway", "holdShortLine", Clearance::lineUp}}},
        {.from = &KLAS_Departure_01L, .to = &KLAS_Departure_01R,
         .steps = {{"turn1"}, {"turn2"}, {"holdForARunway27r"},
                   {.passed = "pastHoldForARunway27r", .taxisOut = true, .nextRunway = "01R"}, {"turn3"},
                   {"holdForARunway01r", "holdShortLine", Clearance::lineUp}}},
    },

    .trafficMessages = {"Here comes a bunch more traffic for you to deal with!",
                        "Flippin' awesome!  Up goes the traffic rate!",
                        "We shall torture you by adding even more airplanes to the skies."},
    .script = {
        .closure = Script::Closure{.runway = "25R", .hiddenAfterGoAround = true},
        .noiseAbatement = Script::NoiseAbatement{.runways = {"25L", "25R"}, .announcedAs = "25L & R",
                                                 .cancelledAs = "25L and R", .finedAs = "25 L/R"},
    },
};
// clang-format on

} // namespace orvane
