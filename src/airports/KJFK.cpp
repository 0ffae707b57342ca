#include "airports/Airport.h"

#include "paths/arrivals/KJFK.h"
#include "paths/departures/KJFK.h"

namespace orvane {

// clang-format off
const Airport KJFK{
    .name = "NEW YORK JFK",
    .icao = "KJFK",
    .title = "New York JFK",
    .board = 5,
    .busyness = 1.65,
    .song = 7,
    .wind = Wind::west,

    .arrivals = {&KJFK_Arrival_13L, &KJFK_Arrival_13R, &KJFK_Arrival_22L, &KJFK_Arrival_22R},
    .departures = {&KJFK_Departure_13L, &KJFK_Departure_13R, &KJFK_Departure_22L, &KJFK_Departure_22R,
                   &KJFK_Departure_22Lfrom22R},
    .entries = {
        {.route = &KJFK_Arrival_13L, .at = {-300, -60}, .heading = 100, .tagSpot = {50, 16}},
        {.route = &KJFK_Arrival_13R, .at = {360, 1004}, .heading = 320, .tagSpot = {180, 663}},
        {.route = &KJFK_Arrival_22L, .at = {600, 1004}, .heading = 44, .tagSpot = {830, 663}},
        {.route = &KJFK_Arrival_22R, .at = {1380, -300}, .heading = 224, .tagSpot = {1045, 16}},
    },
    .parked = {
        {.route = &KJFK_Departure_13L, .gate = 1, .at = {355, 272}, .heading = 314},
        {.route = &KJFK_Departure_13L, .gate = 2, .at = {383, 244}, .heading = 314},
        {.route = &KJFK_Departure_13L, .gate = 3, .at = {413, 216}, .heading = 314},
    },
    .threeGateAprons = {Apron::topRight},

    .landingButtons = {{.routes = {&KJFK_Arrival_13L}}, {.routes = {&KJFK_Arrival_13R}},
                       {.routes = {&KJFK_Arrival_22L}}, {.routes = {&KJFK_Arrival_22R}}},
    .departureButtons = {.buttons = {{.number = 1, .route = &KJFK_Departure_13L, .notAtGate = 1},
                                     {.number = 2, .route = &KJFK_Departure_13R, .notAtGate = 3},
                                     {3, &KJFK_Departure_22L}, {4, &KJFK_Departure_22R}}},
    .taxiSwaps = {
        {.from = &KJFK_Departure_13L, .before = "turn1", .to = &KJFK_Departure_22R},
        {.from = &KJFK_Departure_13R, .before = "turn1", .to = &KJFK_Departure_22R},
        {.from = &KJFK_Departure_22R, .to = &KJFK_Departure_22Lfrom22R, .nextRunway = "22R",
         .steps = {{"turn1"}, {"turn2"}, {"turn3"}, {"holdForARunway", "holdForARunway13l"},
                   {"pastHoldForARunway", "pastHoldForARunway13l"}, {"turn4"},
                   {"holdShortLine", "holdForARunway22r"}}},
    },

    .trafficMessages = {"The Center can't hold back the arrivals any longer...",
                        "The Center has run out of room for holding arrivals.  Here they come!",
                        "The Center can't hold back the traffic any longer... here come some airplanes!"},
    .script = {
        .closure = Script::Closure{.runway = "13R", .diversion = &KJFK_Arrival_22R},
        .noiseAbatement = Script::NoiseAbatement{.runways = {"13L", "13R"}, .announcedAs = "13L & R",
                                                 .cancelledAs = "13L and R", .finedAs = "13 L/R"},
    },
};
// clang-format on

} // namespace orvane
