/*
 * Holds the PHNL departure routes as constant data, built up in layers. The way to 04L is extended
 * across both 04 runways to give the way to 04R, and that again to give the second way to 08R; the
 * way to 08L is likewise extended for the first. A change to an early piece therefore moves each
 * route stacked on it.
 */
#include "paths/departures/PHNL.h"

namespace orvane {
namespace {

// clang-format off
const StandExits terminalStands{
    .apron = Apron::topRight,
    .gates = {{via({677, 61})}, {via({630, 67})}, {via({583, 92})}, {via({532, 100})}},
};

const Taxiway westTo08L{turn("turn1", {491, 115}), turn("turn2", {486, 170}), turn("turn3", {440, 173})};
// These two points are the hold-short line of the 08L takeoff and also the place where
// `PHNL_Departure_08R` crosses 08L.
constexpr Point hold08L{450, 201};
constexpr Point pastHold08L{451, 209};

const Taxiway southTo04L{turn("turn1", {528, 143}), turn("turn2", {549, 160}),
                         cross("08L", {569, 181}, {574, 185}, "08l")};
constexpr Point hold04L{657, 263};
// Turn numbers go on from `southTo04L`, which ends at turn2, so the step names in the joined list
// differ.
const Taxiway southRound04R = southTo04L + Taxiway{
    cross("04L", hold04L, {662, 267}, "04l"), cross("04R", {698, 301}, {702, 306}, "04r"), turn("turn3", {750, 350}),
    turn("turn4", {730, 367})};

// The two 08R routes reach the same hold-short point by different ways, and only the turning point
// varies.
constexpr Takeoff from08R(Point turnToLineUp) {
    return {.holdShortLine = {491, 432}, .pastHoldLine = {492, 438}, .turnToLineUp = turnToLineUp,
            .stopAtLineUp = {511, 443}, .accelerate = {519, 441}, .rollHeading = 80, .rotate = {869, 379},
            .departureTurn = Takeoff::Turn{{1037, 350}, 140}};
}

} // namespace

const DepartureRoute PHNL_Departure_04L{
    .name = "PHNL_Departure_04L",
    .runway = "04L",
    .stands = terminalStands,
    .taxi = southTo04L,
    .takeoff = {.holdShortLine = hold04L, .pastHoldLine = {661, 267}, .turnToLineUp = Point{675, 279},
                .stopAtLineUp = {690, 249}, .accelerate = {695, 244}, .rollHeading = 43, .rotate = {866, 60},
                .departureTurn = Takeoff::Turn{{911, 13}, 90}},
};

// Crosses 04R first and then turns back to it, so it holds short on the far side.
const DepartureRoute PHNL_Departure_04R{
    .name = "PHNL_Departure_04R",
    .runway = "04R",
    .stands = terminalStands,
    .taxi = southRound04R,
    .takeoff = {.holdShortLine = {682, 367}, .pastHoldLine = {679, 369}, .turnToLineUp = Point{665, 354},
                .stopAtLineUp = {688, 333}, .accelerate = {691, 330}, .rollHeading = 43, .rotate = {892, 114},
                .departureTurn = Takeoff::Turn{{972, 31}, 90}},
};

// `rollHeading` 80 matches the points: 334 right and 59 up is about 10 degrees above level.
const DepartureRoute PHNL_Departure_08L{
    .name = "PHNL_Departure_08L",
    .runway = "08L",
    .instruction = Instruction::hold_short_of_a_runway,
    .pushbackInstruction = Instruction::hold_short_of_a_runway,
    .stands = terminalStands,
    .taxi = westTo08L,
    .takeoff = {.holdShortLine = hold08L, .pastHoldLine = pastHold08L, .turnToLineUp = Point{454, 222},
                .stopAtLineUp = {489, 209}, .accelerate = {496, 209}, .rollHeading = 80, .rotate = {830, 150},
                .departureTurn = Takeoff::Turn{{975, 124}, 120}},
};

const DepartureRoute PHNL_Departure_08R{
    .name = "PHNL_Departure_08R",
    .runway = "08R",
    .stands = terminalStands,
    .taxi = westTo08L + Taxiway{cross("08L", hold08L, pastHold08L, "08l")},
    .takeoff = from08R({497, 455}),
};

// Joined by an aircraft that was bound for 04R.
const DepartureRoute PHNL_Departure_08R2{
    .name = "PHNL_Departure_08R2",
    .runway = "08R",
    .stands = terminalStands,
    .taxi = southRound04R + Taxiway{cross("04R", {688, 367}, {671, 370}, "04r2"), via({479, 404})},
    .takeoff = from08R({495, 451}),
};
// clang-format on

} // namespace orvane
