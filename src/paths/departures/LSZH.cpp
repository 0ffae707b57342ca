/*
 * Holds the LSZH departure routes for three runways as constant data. Stand exits, the apron
 * corner, the points of the 28 roll and the whole takeoff from 32 are shared, while each route
 * adds its own taxi steps. Both 28 routes have separate entries but meet at one line-up point, so
 * a change there moves both.
 */
#include "paths/departures/LSZH.h"

namespace orvane {
namespace {

// clang-format off
const StandExits northStands{
    .apron = Apron::topLeft,
    .gates = {{via({321, 241})}, {via({333, 279})}, {via({349, 316})}},
};

const StandExits southStands{
    .apron = Apron::bottomRight,
    .gates = {{via({502, 438})}, {via({543, 446})}, {via({582, 453})}},
};

constexpr Point northApronCorner{377, 349};

// The two 28 routes share these points but not a whole takeoff, since entry, climb heading and
// exit turn differ.
constexpr Point lineUp28{595, 426};
constexpr Point accelerate28{592, 425};
constexpr Point rotate28{257, 367};
constexpr Point turnOut28{168, 344};

constexpr Takeoff takeoff32{
    .holdShortLine = {563, 342}, .pastHoldLine = {568, 336}, .turnToLineUp = Point{583, 324},
    .stopAtLineUp = {561, 309}, .accelerate = {558, 305}, .rotate = {356, 63},
    .departureTurn = Takeoff::Turn{{315, 15}, 290},
};

} // namespace

const DepartureRoute LSZH_Departure_28n{
    .name = "LSZH_Departure_28n",
    .runway = "28",
    .stands = northStands,
    .taxi = {via(northApronCorner), via({637, 387})},
    .takeoff = {.holdShortLine = {625, 409}, .pastHoldLine = {623, 419}, .turnToLineUp = Point{620, 438},
                .stopAtLineUp = lineUp28, .accelerate = accelerate28, .rotate = rotate28,
                .departureTurn = Takeoff::Turn{turnOut28, 250}},
};

// Comes from below the runway: y falls 453, 440, 425, where the route from the north stands comes
// from above with 409, 419, 438.
const DepartureRoute LSZH_Departure_28s{
    .name = "LSZH_Departure_28s",
    .runway = "28",
    .stands = southStands,
    .taxi = {via({619, 475})},
    .takeoff = {.holdShortLine = {617, 453}, .pastHoldLine = {619, 440}, .turnToLineUp = Point{622, 425},
                .stopAtLineUp = lineUp28, .accelerate = accelerate28, .rotate = rotate28, .climbHeading = 270,
                .departureTurn = Takeoff::Turn{turnOut28, 230}},
};

const DepartureRoute LSZH_Departure_32n{
    .name = "LSZH_Departure_32n",
    .runway = "32",
    .stands = northStands,
    .taxi = {via(northApronCorner), via({539, 369})},
    .takeoff = takeoff32,
};

// The crossing points at y = 436 and 423 are both still below 28, whose takeoff line is near y =
// 413 here; the next step, at 360, lies beyond it.
const DepartureRoute LSZH_Departure_32s{
    .name = "LSZH_Departure_32s",
    .runway = "32",
    .stands = southStands,
    .taxi = {via({518, 448}), cross("28", {520, 436}, {523, 423}), via({537, 360})},
    .takeoff = takeoff32,
};

const DepartureRoute LSZH_Departure_34n{
    .name = "LSZH_Departure_34n",
    .runway = "34",
    .stands = northStands,
    .taxi = {cross("28", {383, 368}, {386, 378}), via({440, 523})},
    .takeoff = {.holdShortLine = {417, 524}, .pastHoldLine = {406, 526}, .turnToLineUp = Point{389, 532},
                .stopAtLineUp = {388, 509}, .accelerate = {387, 505}, .rotate = {268, 180},
                .departureTurn = Takeoff::Turn{{236, 89}, 310}},
};
// clang-format on

} // namespace orvane
