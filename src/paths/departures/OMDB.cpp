/*
 * Holds the OMDB departure routes as constant data, one for each of two parallel runways from each
 * of two stand areas. The far runway is reached by crossing the near one and using the taxiway
 * between them. A hold point therefore serves as the hold-short line of one route and as a
 * crossing in another, so moving it changes both.
 */
#include "paths/departures/OMDB.h"

namespace orvane {
namespace {

// clang-format off
const StandExits northStands{
    .apron = Apron::topRight,
    .gates = {{via({675, 322})}, {via({641, 302})}, {via({601, 279})}, {via({564, 257})}},
};

const StandExits southStands{
    .apron = Apron::bottomRight,
    .gates = {{via({758, 537})}, {via({722, 514})}, {via({681, 491})}, {via({644, 469})}},
};

constexpr TaxiStep northCorner = turn("turn", {513, 215});
constexpr Point northHold12L{508, 238};
constexpr Point pastNorthHold12L{504, 244};

constexpr TaxiStep southCorner = via({585, 461});
constexpr Point southHold12R{604, 444};

// The ends of the taxiway between the two runways.
constexpr Point midfieldWest{473, 301};
// `OMDB_Departure_12L_S` enters the taxiway at this end and holds at the other;
// `OMDB_Departure_12R_N` runs through it the opposite way.
constexpr Point midfieldEast{644, 390};

constexpr Takeoff takeoff12L(Point hold, Point pastHold, double exitHeading) {
    return {.holdShortLine = hold, .pastHoldLine = pastHold, .turnToLineUp = Point{498, 261},
            .stopAtLineUp = {536, 278}, .accelerate = {540, 280}, .rotate = {833, 450}, .climbHeading = 120,
            .departureTurn = Takeoff::Turn{{939, 508}, exitHeading}};
}

// The turning point varies with the entry: y goes 411, 416, 430 from the north stands and 444,
// 439, 422 from the south ones.
constexpr Takeoff takeoff12R(Point hold, Point pastHold, Point turnToLineUp, double exitHeading) {
    return {.holdShortLine = hold, .pastHoldLine = pastHold, .turnToLineUp = turnToLineUp,
            .stopAtLineUp = {652, 447}, .accelerate = {655, 450}, .rotate = {942, 615}, .climbHeading = 120,
            .departureTurn = Takeoff::Turn{{1022, 660}, exitHeading}};
}

} // namespace

// Reaches its runway without a crossing, as `OMDB_Departure_12R_S` does; only these two set the
// hold-short instructions.
const DepartureRoute OMDB_Departure_12L_N{
    .name = "OMDB_Departure_12L_N",
    .runway = "12L",
    .instruction = Instruction::hold_short_of_a_runway,
    .pushbackInstruction = Instruction::hold_short_of_a_runway,
    .stands = northStands,
    .taxi = {northCorner},
    .takeoff = takeoff12L(northHold12L, pastNorthHold12L, 90),
};

const DepartureRoute OMDB_Departure_12L_S{
    .name = "OMDB_Departure_12L_S",
    .runway = "12L",
    .stands = southStands,
    .taxi = {southCorner, cross("12R", southHold12R, midfieldEast)},
    .takeoff = takeoff12L(midfieldWest, {485, 280}, 30),
};

const DepartureRoute OMDB_Departure_12R_N{
    .name = "OMDB_Departure_12R_N",
    .runway = "12R",
    .stands = northStands,
    .taxi = {northCorner, cross("12L", northHold12L, pastNorthHold12L), via(midfieldWest), via(midfieldEast)},
    .takeoff = takeoff12R({624, 411}, {621, 416}, {614, 430}, 120),
};

const DepartureRoute OMDB_Departure_12R_S{
    .name = "OMDB_Departure_12R_S",
    .runway = "12R",
    .instruction = Instruction::hold_short_of_a_runway,
    .pushbackInstruction = Instruction::hold_short_of_a_runway,
    .stands = southStands,
    .taxi = {southCorner},
    .takeoff = takeoff12R(southHold12R, {607, 439}, {619, 422}, 150),
};
// clang-format on

} // namespace orvane
