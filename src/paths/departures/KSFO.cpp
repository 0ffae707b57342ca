/*
 * Defines departures from the 01 and 28 runways. An aircraft first follows the steps of its gate
 * over the apron, then the route's taxi steps, then the takeoff. Two sets of gate exits cover the
 * same four gates, one leading to the south side of the apron and one to the east. Some routes are
 * joined part of the way along, so points and turn names shared between routes have to stay equal.
 */
#include "paths/departures/KSFO.h"

namespace orvane {
namespace {

// clang-format off
constexpr TaxiStep gateAlign1 = via({138, 295});
constexpr TaxiStep gateAlign2 = via({180, 256});
constexpr TaxiStep gateAlign3 = via({330, 286});
constexpr TaxiStep gateAlign4 = via({350, 351});
// The apron turns are numbered in the order an aircraft from the first gate passes them; gates
// further on skip the ones behind them.
constexpr TaxiStep apronTurn1 = turn("apronTurn1", {191, 253});
constexpr TaxiStep apronTurn2 = turn("apronTurn2", {246, 261});
constexpr TaxiStep apronTurn3 = turn("apronTurn3", {268, 285});
constexpr TaxiStep apronTurn4 = turn("apronTurn4", {328, 268});
constexpr TaxiStep apronTurn5 = turn("apronTurn5", {355, 375});
const Taxiway apronTurns{apronTurn1, apronTurn2, apronTurn3, apronTurn4, apronTurn5};

// The first gate passes all five turns, the second skips apronTurn1, and the last two need only
// apronTurn5. The landmarks still list all five, whichever gate is used.
const StandExits leavingSouth{
    .apron = Apron::topRight,
    .gates = {Taxiway{gateAlign1} + apronTurns, {gateAlign2, apronTurn2, apronTurn3, apronTurn4, apronTurn5},
              {gateAlign3, apronTurn5}, {gateAlign4, apronTurn5}},
    .landmarks = apronTurns,
};

// Going east, the first two gates stop at apronTurn3 and the last two have no apron turn. The
// landmarks are the same five as for the south, including two that no gate here passes.
const StandExits leavingEast{
    .apron = Apron::topRight,
    .gates = {{gateAlign1, apronTurn1, apronTurn2, apronTurn3}, {gateAlign2, apronTurn2, apronTurn3}, {gateAlign3},
              {gateAlign4}},
    .landmarks = apronTurns,
};

// First step of 01R, 28L3 and 28R2, under the name turn1. Other routes use that name for other
// points, so a turn name means something only within its route.
constexpr TaxiStep southCorner = turn("turn1", {317, 447});
// Taxi path shared by 28L3 and 28R2. The name turn4 matters, since 28R2 is joined there; the same
// spot on 28L is called turn3, at (659, 315).
const Taxiway eastTo28L{turn("turn3", {547, 282}), turn("turn4", {657, 314})};
// Serves as the hold line for a takeoff from 01L and as the start of the crossing in 01R2. With
// one constant, an aircraft waiting for 01L stands exactly where 01R2 begins.
constexpr Point hold01L{387, 396};
constexpr Point pastHold01L{390, 398};

// Climb heading 282 matches the roll: from line-up to rotation x falls by 342 and y by 73, about
// 12 degrees north of due west, and 270 + 12 = 282.
constexpr Takeoff from28L{
    .holdShortLine = {656, 292}, .pastHoldLine = {656, 285}, .turnToLineUp = Point{661, 270},
    .stopAtLineUp = {623, 268}, .accelerate = {620, 267}, .rotate = {281, 195}, .climbHeading = 282,
    .departureTurn = Takeoff::Turn{{61, 148}, 360}};

// The routes to 28R differ in this one flag: 28R passes true and 28R2 false. All points are the
// same for both.
constexpr Takeoff from28R(bool holdLineSteeredFor) {
    return {.holdShortLine = {671, 215}, .pastHoldLine = {672, 211}, .holdLineSteeredFor = holdLineSteeredFor,
            .turnToLineUp = Point{676, 194}, .stopAtLineUp = {639, 193}, .accelerate = {636, 192},
            .rotate = {272, 115}, .climbHeading = 282, .departureTurn = Takeoff::Turn{{162, 93}, 360}};
}

} // namespace

// Like 01R, this route crosses no runway and keeps its instruction; the remaining routes have
// crossings and leave that flag at its default.
const DepartureRoute KSFO_Departure_01L{
    .name = "KSFO_Departure_01L",
    .runway = "01L",
    .keepsInstruction = true,
    .stands = leavingSouth,
    .taxi = {turn("turn1", {350, 389})},
    .takeoff = {.holdShortLine = hold01L, .pastHoldLine = pastHold01L, .turnToLineUp = Point{409, 401},
                .stopAtLineUp = {409, 367}, .accelerate = {410, 364}, .rotate = {478, 51}},
};

// Passes south of the start of 01L, so unlike 01R2 it needs no crossing to get to 01R.
const DepartureRoute KSFO_Departure_01R{
    .name = "KSFO_Departure_01R",
    .runway = "01R",
    .keepsInstruction = true,
    .stands = leavingSouth,
    .taxi = {southCorner},
    .takeoff = {.holdShortLine = {448, 469}, .pastHoldLine = {459, 471}, .turnToLineUp = Point{472, 475},
                .stopAtLineUp = {471, 445}, .accelerate = {472, 442}, .rotate = {541, 117}},
};

// Joined at the hold line of 01L.
const DepartureRoute KSFO_Departure_01R2{
    .name = "KSFO_Departure_01R2",
    .runway = "01R",
    .instructionAfterCrossings = Instruction::hold_short_of_a_runway,
    .stands = {.apron = Apron::topRight},
    .taxi = {cross("01L", hold01L, pastHold01L, "01l")},
    .takeoff = {.holdShortLine = {459, 412}, .pastHoldLine = {464, 413}, .turnToLineUp = Point{485, 418},
                .stopAtLineUp = {484, 382}, .accelerate = {485, 379}, .rotate = {554, 56}},
};

// Crosses 01L and then 01R on the way east. Each crossing's points are short of its runway, so the
// step after it is what reaches the far side.
const DepartureRoute KSFO_Departure_28L{
    .name = "KSFO_Departure_28L",
    .runway = "28L",
    .stands = leavingEast,
    .taxi = {turn("turn1", {402, 254}), cross("01L", {415, 263}, {422, 265}, "01l"),
             cross("01R", {490, 279}, {496, 280}, "01r"), turn("turn3", {659, 315})},
    .takeoff = from28L,
};

// No button leads onto this one.
const DepartureRoute KSFO_Departure_28L3{
    .name = "KSFO_Departure_28L3",
    .runway = "28L",
    .stands = leavingSouth,
    .taxi = Taxiway{southCorner, cross("01R", {462, 412}, {464, 412}, "01r"), via({524, 427})} + eastTo28L,
    .takeoff = from28L,
};

// Crosses 28L first, then turns east at (409, 176) and crosses both 01 runways between 28L and
// 28R. The crossings must stay in this order, which is the order in which the aircraft meets the
// runways.
const DepartureRoute KSFO_Departure_28R{
    .name = "KSFO_Departure_28R",
    .runway = "28R",
    .stands = leavingEast,
    .taxi = {turn("turn1", {395, 251}), cross("28L", {396, 236}, {397, 233}, "28l"), via({409, 176}),
             cross("01L", {431, 188}, {434, 189}, "01l"), cross("01R", {505, 204}, {510, 205}, "01r"),
             via({673, 239})},
    .takeoff = from28R(true),
};

// Joined at `turn4`, by an aircraft that was bound for 28L.
const DepartureRoute KSFO_Departure_28R2{
    .name = "KSFO_Departure_28R2",
    .runway = "28R",
    .stands = leavingEast,
    .taxi = Taxiway{southCorner, cross("01R", {450, 469}, {452, 469}, "01r"), via({513, 481})} + eastTo28L +
            Taxiway{cross("28L", {656, 289}, {656, 285}, "28l")},
    .takeoff = from28R(false),
};
// clang-format on

} // namespace orvane
