/*
 * Builds the constant record of one airport: its routes, entries, parked aircraft, buttons, runway
 * swaps and script. The step lists and to01L() come first because the record uses them while it is
 * being built. Swaps that lead to 01L before "turn1" all go through to01L(), which leaves only the
 * starting route, the gates and the steps to vary. Each swap holds its own copy of the steps but
 * only points to its routes.
 */
#include "airports/Airport.h"

#include "paths/arrivals/KSFO.h"
#include "paths/departures/KSFO.h"

namespace orvane {
namespace {

using Clearance = RunwaySwap::Clearance;
using Steps = std::vector<RunwaySwap::Step>;

// Must stay above fromGate2 and KSFO: objects at namespace scope in one file are initialized from
// top to bottom, and both copy from this list. Further down it would still be empty when they read
// it.
const Steps fromGate1{{"apronTurn1"}, {"apronTurn2"}, {"apronTurn3"}, {"apronTurn4"}, {"apronTurn5"}};
// Leaves out the first step only, so it runs from "apronTurn2" to "apronTurn5", four steps. A step
// put in front of fromGate1 would shift this list too, which would then begin with "apronTurn1".
const Steps fromGate2(fromGate1.begin() + 1, fromGate1.end());

// While the aircraft is still on the apron.
RunwaySwap to01L(const DepartureRoute& from, std::vector<int> gates, Steps steps = {}) {
    // Keeps the address of the route, so the caller must pass one that outlives the swap, as the
    // global routes do. Gates and steps are taken by value and moved in. The crossing swaps call
    // this three times for each 28 route: gate 1 with five steps, gate 2 with four, gates 3 and 4
    // together with none. That way each gate from 1 to 4 is named once per route.
    return {.from = &from,
            .before = "turn1",
            .gates = std::move(gates),
            .to = &KSFO_Departure_01L,
            .steps = std::move(steps)};
}

} // namespace

// clang-format off
const Airport KSFO{
    .name = "SAN FRANCISCO",
    .icao = "KSFO",
    .title = "San Francisco",
    .board = 4,
    .busyness = 1.65,
    .song = 6,
    .wind = Wind::east,

    .arrivals = {&KSFO_Arrival_01L, &KSFO_Arrival_01R, &KSFO_Arrival_28L, &KSFO_Arrival_28R},
    .departures = {&KSFO_Departure_01L, &KSFO_Departure_01R, &KSFO_Departure_01R2, &KSFO_Departure_28L,
                   &KSFO_Departure_28L3, &KSFO_Departure_28R, &KSFO_Departure_28R2},
    .entries = {
        {.route = &KSFO_Arrival_28L, .at = {920, 1004}, .heading = 10, .tagSpot = {930, 633}},
        {.route = &KSFO_Arrival_28R, .at = {-50, -300}, .heading = 110, .tagSpot = {630, 16}},
        {.route = &KSFO_Arrival_01L, .at = {80, -270}, .heading = 170, .tagSpot = {110, 16}},
        {.route = &KSFO_Arrival_01R, .at = {1140, -300}, .heading = 200, .tagSpot = {1014, 16}},
    },
    .parked = {
        {.route = &KSFO_Departure_28L, .gate = 1, .at = {194, 331}, .heading = 124},
        {.route = &KSFO_Departure_28L, .gate = 2, .at = {221, 302}, .heading = 138},
        {.route = &KSFO_Departure_28L, .gate = 4, .at = {301, 358}, .heading = 263},
    },

    .landingButtons = {{.routes = {&KSFO_Arrival_01L}}, {.routes = {&KSFO_Arrival_01R}},
                       {.routes = {&KSFO_Arrival_28L}}, {.routes = {&KSFO_Arrival_28R}}},
    .departureButtons = {.buttons = {{1, &KSFO_Departure_01L}, {2, &KSFO_Departure_01R},
                                     {3, &KSFO_Departure_28L}, {4, &KSFO_Departure_28R}}},
    .taxiSwaps = {
        {.from = &KSFO_Departure_28L, .to = &KSFO_Departure_28R2, .nextRunway = "RUNWAY 28L", .resumeAt = "turn4",
         .steps = {{"turn3"}, {"holdShortLine", "holdForARunway28l", Clearance::cross}}},
        to01L(KSFO_Departure_01R, {}, fromGate1),
        {.from = &KSFO_Departure_01L, .before = "turn1", .to = &KSFO_Departure_01R, .steps = fromGate1},
        {.from = &KSFO_Departure_01L, .after = "turn1", .to = &KSFO_Departure_01R2,
         .steps = {{"holdShortLine", "holdForARunway01l", Clearance::cross}},
         .instruction = Instruction::hold_short_of_a_runway},
    },
    .crossingSwaps = {
        to01L(KSFO_Departure_28R, {1}, fromGate1), to01L(KSFO_Departure_28R, {2}, fromGate2),
        to01L(KSFO_Departure_28R, {3, 4}),
        to01L(KSFO_Departure_28L, {1}, fromGate1), to01L(KSFO_Departure_28L, {2}, fromGate2),
        to01L(KSFO_Departure_28L, {3, 4}),
    },

    .trafficMessages = {"Are you ready to get busier?  Here come the airplanes!",
                        "Time to turn up the heat!  Here come some more airplanes!",
                        "The Center can't hold back the traffic any longer... here come some airplanes!"},
    .script = {
        .closure = Script::Closure{.runway = "01L"},
        .noiseAbatement = Script::NoiseAbatement{.runways = {"01L", "01R"}, .announcedAs = "01L & R",
                                                 .cancelledAs = "01L and R", .finedAs = "01 L/R"},
    },
};
// clang-format on

} // namespace orvane
