/*
 * Defines the departures from runways 13, 26L, 26R and 31 as constant data. In each route the
 * stands give the first step out of each gate, the taxi steps lead towards the runway, and the
 * takeoff carries on from the hold-short line to the turn after rotation. Routes that use one
 * runway from different aprons share its takeoff, through a constant or a small function that
 * takes the points that differ.
 */
#include "paths/departures/CYVR.h"

namespace orvane {
namespace {

// clang-format off
const StandExits middleStands{
    .apron = Apron::topRight,
    .gates = {{via({493, 488})}, {via({532, 483})}, {via({571, 478})}},
};

// Shared by both routes to 13. Each puts one point of its own in front to get here from its apron,
// and the last point leads to the hold line at (230, 404).
const Taxiway westTo13{via({379, 312}), via({219, 337}), via({227, 378}), via({253, 393})};

// Roll heading 125 matches the run from line-up to rotation: x grows by 253 and y, downwards, by
// 178, which is 35 degrees below due east.
constexpr Takeoff takeoff13{
    .holdShortLine = {230, 404}, .pastHoldLine = {225, 413}, .turnToLineUp = Point{214, 426},
    .stopAtLineUp = {246, 437}, .accelerate = {254, 443}, .rollHeading = 125, .rotate = {499, 615},
    .departureTurn = Takeoff::Turn{{521, 630}, 180},
};

// The four parameters cover the entry, which differs by side; from the accelerate point on, both
// routes to 26L are the same.
constexpr Takeoff takeoff26L(Point hold, Point pastHold, Point turnToLineUp, Point stopAtLineUp) {
    return {.holdShortLine = hold, .pastHoldLine = pastHold, .turnToLineUp = turnToLineUp,
            .stopAtLineUp = stopAtLineUp, .accelerate = {627, 512}, .rollHeading = 263, .rotate = {304, 552},
            .departureTurn = Takeoff::Turn{{221, 563}, 263}};
}

// Only the hold point varies, x 516 from the north and 518 from the south, because both routes
// enter the runway from the same side.
constexpr Takeoff takeoff31(Point hold) {
    return {.holdShortLine = hold, .pastHoldLine = {502, 609}, .turnToLineUp = Point{481, 609},
            .stopAtLineUp = {475, 598}, .accelerate = {472, 596}, .rollHeading = 305, .rotate = {215, 416},
            .departureTurn = Takeoff::Turn{{170, 384}, 263}};
}

} // namespace

const DepartureRoute CYVR_Departure_13s{
    .name = "CYVR_Departure_13s",
    .runway = "13",
    .keepsInstruction = true,
    .stands = middleStands,
    .taxi = Taxiway{via({427, 419})} + westTo13,
    .takeoff = takeoff13,
};

const DepartureRoute CYVR_Departure_13n{
    .name = "CYVR_Departure_13n",
    .runway = "13",
    .keepsInstruction = true,
    .stands = {.apron = Apron::topLeft, .gates = {{via({476, 331})}, {via({515, 315})}, {via({555, 320})}}},
    .taxi = Taxiway{via({389, 349})} + westTo13,
    .takeoff = takeoff13,
};

// Enters 26L from the north, so y grows from 492 at the hold line to 512 at the turn.
const DepartureRoute CYVR_Departure_26Ln{
    .name = "CYVR_Departure_26Ln",
    .runway = "26L",
    .keepsInstruction = true,
    .stands = middleStands,
    .taxi = {via({606, 476}), via({671, 471})},
    .takeoff = takeoff26L({667, 492}, {668, 499}, {669, 512}, {635, 512}),
};

// Enters from the south, so y falls from 526 to 503, past the runway's y of 512, before the stop
// at (632, 512).
const DepartureRoute CYVR_Departure_26Ls{
    .name = "CYVR_Departure_26Ls",
    .runway = "26L",
    .keepsInstruction = true,
    .stands = {.apron = Apron::bottomRight, .gates = {{via({571, 599})}, {via({610, 594})}, {via({649, 589})}}},
    .taxi = {via({684, 547})},
    .takeoff = takeoff26L({668, 526}, {670, 513}, {670, 503}, {632, 512}),
};

// The gate points are close to those of 13n but not equal, so the two lists cannot be merged
// without moving aircraft.
const DepartureRoute CYVR_Departure_26R{
    .name = "CYVR_Departure_26R",
    .runway = "26R",
    .keepsInstruction = true,
    .stands = {.apron = Apron::topLeft, .gates = {{via({477, 326})}, {via({515, 308})}, {via({555, 303})}}},
    .taxi = {via({588, 290}), via({640, 285})},
    .takeoff = {.holdShortLine = {619, 269}, .pastHoldLine = {601, 259}, .turnToLineUp = Point{577, 246},
                .stopAtLineUp = {560, 254}, .accelerate = {556, 255}, .rollHeading = 263, .rotate = {291, 286},
                .departureTurn = Takeoff::Turn{{160, 302}, 263}},
};

// The one route here that crosses a runway, and the one that leaves keepsInstruction at its
// default.
const DepartureRoute CYVR_Departure_31n{
    .name = "CYVR_Departure_31n",
    .runway = "31",
    .stands = middleStands,
    .taxi = {cross("26L", {487, 511}, {488, 523}, "26l"), turn("turn1", {497, 578}), turn("turn2", {536, 565}),
             via({536, 613})},
    .takeoff = takeoff31({516, 607}),
};

// The middle gate's exit is at y 599, against 594 in 26Ls, so this list is separate.
const DepartureRoute CYVR_Departure_31s{
    .name = "CYVR_Departure_31s",
    .runway = "31",
    .keepsInstruction = true,
    .stands = {.apron = Apron::bottomRight, .gates = {{via({571, 599})}, {via({610, 599})}, {via({649, 589})}}},
    .taxi = {via({527, 600})},
    .takeoff = takeoff31({518, 607}),
};
// clang-format on

} // namespace orvane
