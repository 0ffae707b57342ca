/*
 * Defines four departures by combining two sets of stands with two takeoffs. What remains
 * particular to a route is its taxi path, which joins an apron to the corner before the runway's
 * hold line. No path crosses a runway, and all four routes keep their instruction.
 */
#include "paths/departures/EGLL.h"

namespace orvane {
namespace {

// clang-format off
const StandExits northStands{
    .apron = Apron::topRight,
    .gates = {{via({359, 239})}, {via({399, 239})}, {via({439, 239})}, {via({479, 239})}},
};

const StandExits southStands{
    .apron = Apron::bottomRight,
    .gates = {{via({363, 430})}, {via({403, 430})}, {via({443, 430})}, {via({483, 430})}},
};

// Kept as a point, not a step, because 27Ln passes it as a plain via and 27Rn as the named turn1.
constexpr Point northApronCorner{525, 256};
// Last taxi point of both 27L routes, just before the hold line at (600, 437); the next constant
// does the same for 27R.
constexpr Point cornerFor27L{607, 416};
constexpr Point cornerFor27R{608, 254};

// The stop, accelerate, rotate and turn points all have y 456, so moving the runway means changing
// them together.
constexpr Takeoff takeoff27L{
    .holdShortLine = {600, 437}, .pastHoldLine = {600, 442}, .turnToLineUp = Point{600, 461},
    .stopAtLineUp = {566, 456}, .accelerate = {561, 456}, .rollHeading = 263, .rotate = {176, 456},
    .departureTurn = Takeoff::Turn{{80, 456}, 263},
};

constexpr Takeoff takeoff27R{
    .holdShortLine = {600, 236}, .pastHoldLine = {600, 231}, .turnToLineUp = Point{600, 208},
    .stopAtLineUp = {566, 215}, .accelerate = {561, 215}, .rollHeading = 263, .rotate = {176, 215},
    .departureTurn = Takeoff::Turn{{80, 215}, 263},
};

} // namespace

// Goes down between the aprons, from y 256 to 424, before turning to the 27L corner.
const DepartureRoute EGLL_Departure_27Ln{
    .name = "EGLL_Departure_27Ln",
    .runway = "27L",
    .keepsInstruction = true,
    .stands = northStands,
    .taxi = {via(northApronCorner), via({518, 424}), via(cornerFor27L)},
    .takeoff = takeoff27L,
};

const DepartureRoute EGLL_Departure_27Ls{
    .name = "EGLL_Departure_27Ls",
    .runway = "27L",
    .keepsInstruction = true,
    .stands = southStands,
    .taxi = {turn("turn1", {567, 415}), via(cornerFor27L)},
    .takeoff = takeoff27L,
};

const DepartureRoute EGLL_Departure_27Rn{
    .name = "EGLL_Departure_27Rn",
    .runway = "27R",
    .keepsInstruction = true,
    .stands = northStands,
    .taxi = {turn("turn1", northApronCorner), via(cornerFor27R)},
    .takeoff = takeoff27R,
};

// The reverse case: up from y 415 to 247, then on to the 27R corner.
const DepartureRoute EGLL_Departure_27Rs{
    .name = "EGLL_Departure_27Rs",
    .runway = "27R",
    .keepsInstruction = true,
    .stands = southStands,
    .taxi = {via({564, 415}), via({558, 247}), via(cornerFor27R)},
    .takeoff = takeoff27R,
};
// clang-format on

} // namespace orvane
