/*
 * Defines four departures from one set of stands. Every route first meets runway 25R: 25R takes
 * off from it, 25L crosses it at the same hold line, and both 01 routes cross it further west.
 * Hold points and taxi steps used by two routes are constants, which keeps those places equal.
 */
#include "paths/departures/KLAS.h"

namespace orvane {
namespace {

// clang-format off
const StandExits terminalStands{
    .apron = Apron::topRight,
    .gates = {{via({635, 163})}, {via({672, 189})}, {via({711, 209})}, {via({750, 234})}},
};

// The whole taxi path of 01R and the start of that of 01L. The crossing's points stop at y 338,
// just short of 25R at about 342; turn3, at y 381, is on the other side.
const Taxiway westAcross25R{
    turn("turn1", {635, 288}), turn("turn2", {578, 283}), cross("25R", {565, 326}, {558, 338}, "27r"),
    turn("turn3", {531, 381}),
};

constexpr TaxiStep southTo25R = turn("turn", {718, 280});
// Where 25R holds for takeoff and 25L holds to cross, so a change moves both.
constexpr Point hold25R{715, 326};
constexpr Point pastHold25R{715, 335};

} // namespace

// Crosses 01R close to where a 01R departure holds, x 382 against 381, then goes on to its own
// hold line at x 313.
const DepartureRoute KLAS_Departure_01L{
    .name = "KLAS_Departure_01L",
    .runway = "01L",
    .stands = terminalStands,
    .taxi = westAcross25R + Taxiway{cross("01R", {382, 372}, {368, 372}, "01r")},
    .takeoff = {.holdShortLine = {313, 372}, .pastHoldLine = {304, 372}, .turnToLineUp = Point{292, 372},
                .stopAtLineUp = {309, 350}, .accelerate = {320, 335}, .rotate = {460, 100}},
};

const DepartureRoute KLAS_Departure_01R{
    .name = "KLAS_Departure_01R",
    .runway = "01R",
    .stands = terminalStands,
    .taxi = westAcross25R,
    .takeoff = {.holdShortLine = {381, 374}, .pastHoldLine = {372, 372}, .turnToLineUp = Point{362, 370},
                .stopAtLineUp = {381, 335}, .accelerate = {391, 325}, .rotate = {520, 115}},
};

// After the crossing step the next point is the takeoff's hold line at y 388, beyond 25R. The
// climb is on 270 until the turn to 230.
const DepartureRoute KLAS_Departure_25L{
    .name = "KLAS_Departure_25L",
    .runway = "25L",
    .stands = terminalStands,
    .taxi = {southTo25R, cross("25R", hold25R, pastHold25R)},
    .takeoff = {.holdShortLine = {716, 388}, .pastHoldLine = {716, 394}, .turnToLineUp = Point{717, 410},
                .stopAtLineUp = {681, 404}, .accelerate = {676, 404}, .rotate = {404, 404}, .climbHeading = 270,
                .departureTurn = Takeoff::Turn{{217, 404}, 230}},
};

// The one route here without a crossing, and the one that keeps its instruction. It turns right to
// 320, where 25L turns left.
const DepartureRoute KLAS_Departure_25R{
    .name = "KLAS_Departure_25R",
    .runway = "25R",
    .keepsInstruction = true,
    .stands = terminalStands,
    .taxi = {southTo25R},
    .takeoff = {.holdShortLine = hold25R, .pastHoldLine = pastHold25R, .turnToLineUp = Point{715, 348},
                .stopAtLineUp = {680, 341}, .accelerate = {676, 342}, .rollHeading = 270, .rollY = 344,
                .rotate = {382, 342}, .climbHeading = 270, .departureTurn = Takeoff::Turn{{206, 342}, 320}},
};
// clang-format on

} // namespace orvane
