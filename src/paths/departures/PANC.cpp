/*
 * Holds the PANC departure routes as constant data. All three leave the same stands and follow the
 * same three turns off the apron; 24L and 24R append a step, while 32 goes straight on to its
 * hold-short point.
 */
#include "paths/departures/PANC.h"

namespace orvane {
namespace {

// clang-format off
const StandExits terminalStands{
    .apron = Apron::topRight,
    .gates = {{via({378, 214})}, {via({418, 225})}, {via({458, 235})}, {via({501, 225})}},
};

const Taxiway southFromApron{turn("turn1", {491, 265}), turn("turn2", {500, 288}), turn("turn3", {510, 313})};

} // namespace

// `rollHeading` agrees with the points: from `accelerate` to `rotate` is 259 left and 116 down,
// about 246 degrees clockwise from up, so the two have to change together.
const DepartureRoute PANC_Departure_24L{
    .name = "PANC_Departure_24L",
    .runway = "24L",
    .stands = terminalStands,
    .taxi = southFromApron + Taxiway{cross("24R", {516, 325}, {518, 328})},
    .takeoff = {.holdShortLine = {544, 391}, .pastHoldLine = {545, 394}, .turnToLineUp = Point{553, 411},
                .stopAtLineUp = {520, 420}, .accelerate = {517, 422}, .rollHeading = 246, .rotate = {258, 538},
                .departureTurn = Takeoff::Turn{{144, 587}, 210}},
};

const DepartureRoute PANC_Departure_24R{
    .name = "PANC_Departure_24R",
    .runway = "24R",
    .stands = terminalStands,
    .taxi = southFromApron + Taxiway{via({630, 251})},
    .takeoff = {.holdShortLine = {633, 275}, .pastHoldLine = {634, 278}, .turnToLineUp = Point{643, 297},
                .stopAtLineUp = {605, 307}, .accelerate = {602, 308}, .rollHeading = 246, .rotate = {327, 430},
                .departureTurn = Takeoff::Turn{{214, 476}, 270}},
};

// The one route here without a departure turn; its last point is `rotate`.
const DepartureRoute PANC_Departure_32{
    .name = "PANC_Departure_32",
    .runway = "32",
    .keepsInstruction = true,
    .pushbackInstruction = Instruction::hold_short_of_a_runway,
    .stands = terminalStands,
    .taxi = southFromApron,
    .takeoff = {.holdShortLine = {385, 360}, .pastHoldLine = {382, 361}, .turnToLineUp = Point{362, 371},
                .stopAtLineUp = {351, 345}, .accelerate = {347, 342}, .rollHeading = 321, .rotate = {162, 113}},
};
// clang-format on

} // namespace orvane
