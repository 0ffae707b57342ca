/*
 * Holds the departure routes of LEBL as constant data, one for each pairing of a runway and a
 * stand area. A route strings together stand exits, taxi steps and a takeoff, and its steps lead
 * up to the hold-short point. Pieces that several routes use are named first, so moving one shared
 * point moves each route built from it.
 */
#include "paths/departures/LEBL.h"

namespace orvane {
namespace {

// clang-format off
const StandExits northStands{
    .apron = Apron::topRight,
    .gates = {{via({624, 244})}, {via({586, 259})}, {via({550, 272})}, {via({509, 285})}},
};

constexpr TaxiStep southGate1 = via({493, 497});
constexpr TaxiStep southGate2 = via({482, 462});
constexpr TaxiStep southGate3 = via({467, 424});
const StandExits southStands{.apron = Apron::bottomRight, .gates = {{southGate1}, {southGate2}, {southGate3}}};

constexpr Point northApronCorner{481, 302};
// Both points of the crossing lie on the near side of 07L: its takeoff line passes y = 353 or so
// at x = 461, and the points are at 337 and 344. The next step, at y = 401, carries the aircraft
// over, so it has to stay directly after.
const Taxiway southAcross07L{
    via(northApronCorner), via({441, 313}), cross("07L", {458, 337}, {461, 344}), via({481, 401}), via({525, 376}),
};

// The roll from `accelerate` to `rotate` goes 113 right and 310 up, about 20 degrees from straight
// up, and the turn point continues that line. Moving one of these points alone bends the takeoff.
constexpr Takeoff takeoff02{
    .holdShortLine = {624, 474}, .pastHoldLine = {629, 476}, .turnToLineUp = Point{647, 481},
    .stopAtLineUp = {650, 449}, .accelerate = {652, 443}, .rotate = {765, 133},
    .departureTurn = Takeoff::Turn{{795, 49}, 70},
};

constexpr Takeoff takeoff07R{
    .holdShortLine = {466, 579}, .pastHoldLine = {468, 584}, .turnToLineUp = Point{476, 601},
    .stopAtLineUp = {503, 583}, .accelerate = {510, 580}, .rotate = {812, 471},
    .departureTurn = Takeoff::Turn{{935, 426}, 70},
};

// Entered from either side.
constexpr Takeoff takeoff07L(Point hold, Point past, Point turnToLineUp) {
    // Only the entry differs by side: y rises 361, 368, 384 from the north stands and falls 393,
    // 387, 369 from the south ones, before both turn to the shared stop.
    return {.holdShortLine = hold, .pastHoldLine = past, .turnToLineUp = turnToLineUp,
            .stopAtLineUp = {427, 366}, .accelerate = {433, 363}, .rotate = {769, 242},
            .departureTurn = Takeoff::Turn{{893, 196}, 90}};
}

} // namespace

const DepartureRoute LEBL_Departure_02_n{
    .name = "LEBL_Departure_02_n",
    .runway = "02",
    .holdsShortAfterPushback = true,
    .stands = {.apron = Apron::topRight,
               .gates = {{via({626, 250})}, {via({588, 265})}, {via({552, 278})}, {via({509, 285})}}},
    .taxi = southAcross07L + Taxiway{via({613, 430}), via({587, 469})},
    .takeoff = takeoff02,
};

// Has no common taxi part: each gate lists its own steps, and the last of them leads straight to
// the hold-short point.
const DepartureRoute LEBL_Departure_02_s{
    .name = "LEBL_Departure_02_s",
    .runway = "02",
    .keepsInstruction = true,
    .stands = {.apron = Apron::bottomRight,
               .gates = {{southGate1, via({546, 495}), via({574, 447})},
                         {southGate2, via({581, 454})},
                         {southGate3, via({511, 489}), via({575, 458})}}},
    .takeoff = takeoff02,
};

const DepartureRoute LEBL_Departure_07L_n{
    .name = "LEBL_Departure_07L_n",
    .runway = "07L",
    .keepsInstruction = true,
    .stands = northStands,
    .taxi = {via(northApronCorner), via({372, 338})},
    .takeoff = takeoff07L({390, 361}, {391, 368}, {401, 384}),
};

const DepartureRoute LEBL_Departure_07L_s{
    .name = "LEBL_Departure_07L_s",
    .runway = "07L",
    .keepsInstruction = true,
    .stands = southStands,
    .taxi = {via({450, 394}), via({403, 415})},
    .takeoff = takeoff07L({401, 393}, {399, 387}, {394, 369}),
};

const DepartureRoute LEBL_Departure_07R_n{
    .name = "LEBL_Departure_07R_n",
    .runway = "07R",
    .holdsShortAfterPushback = true,
    .stands = northStands,
    .taxi = southAcross07L + Taxiway{via({556, 530}), via({450, 559})},
    .takeoff = takeoff07R,
};

const DepartureRoute LEBL_Departure_07R_s{
    .name = "LEBL_Departure_07R_s",
    .runway = "07R",
    .keepsInstruction = true,
    .stands = southStands,
    .taxi = {via({529, 530}), via({452, 556})},
    .takeoff = takeoff07R,
};
// clang-format on

} // namespace orvane
