/*
 * Defines five departures from one set of stands. The two from 13L and 13R have short taxi paths
 * without crossings and keep their instruction. The three 22 routes build on a common path east
 * from the apron and add crossings and further turns, and two of them end on 22L by different
 * ways.
 */
#include "paths/departures/KJFK.h"

namespace orvane {
namespace {

// clang-format off
const StandExits terminalStands{
    .apron = Apron::topRight,
    .gates = {{via({412, 325})}, {via({455, 313})}, {via({455, 253})}},
};

// Turn names are numbered along the path, so steps added after this one continue with turn3 and
// turn4.
const Taxiway eastFromApron{turn("turn1", {492, 306}), turn("turn2", {553, 299})};

// Taxi path common to 22R and 22Lfrom22R, up to the hold line of 13L. The crossing's name is a
// parameter because the two routes pass different ones. Both pass string literals, which live as
// long as the program, so a view of one stays valid.
Taxiway northAcross13L(std::string_view crossingName) {
    return eastFromApron + Taxiway{turn("turn3", {622, 375}), cross("13L", {638, 348}, {641, 345}, crossingName)};
}

// Both routes to 22L turn here, though their hold lines differ by a unit: (831, 379) and (832,
// 380).
constexpr Point turnOnto22L{851, 395};

} // namespace

// Climbs on the roll heading of 134 and then turns 20 degrees left, to 114.
const DepartureRoute KJFK_Departure_13L{
    .name = "KJFK_Departure_13L",
    .runway = "13L",
    .keepsInstruction = true,
    .stands = terminalStands,
    .taxi = {turn("turn1", {501, 230})},
    .takeoff = {.holdShortLine = {501, 219}, .pastHoldLine = {506, 216}, .turnToLineUp = Point{523, 198},
                .stopAtLineUp = {534, 225}, .accelerate = {537, 228}, .rollHeading = 134, .rotate = {740, 423},
                .climbHeading = 134, .departureTurn = Takeoff::Turn{{920, 596}, 114}},
};

// Turns 20 degrees right, from 134 to 154, so its path parts from that of 13L.
const DepartureRoute KJFK_Departure_13R{
    .name = "KJFK_Departure_13R",
    .runway = "13R",
    .keepsInstruction = true,
    .stands = terminalStands,
    .taxi = {turn("turn1", {359, 340}), via({284, 255})},
    .takeoff = {.holdShortLine = {274, 276}, .pastHoldLine = {271, 279}, .turnToLineUp = Point{253, 295},
                .stopAtLineUp = {279, 309}, .accelerate = {282, 312}, .rollHeading = 134, .rotate = {536, 558},
                .climbHeading = 134, .departureTurn = Takeoff::Turn{{687, 702}, 154}},
};

// Crosses 22R first and 13L second. The point (685, 435) between them is beyond 22R and still
// short of 13L, so it has to stay between the two crossings. No departure turn is given.
const DepartureRoute KJFK_Departure_22L{
    .name = "KJFK_Departure_22L",
    .runway = "22L",
    .stands = terminalStands,
    .taxi = eastFromApron + Taxiway{cross("22R", {635, 387}, {638, 390}, "22r"), via({685, 435}),
                                    cross("13L", {700, 408}, {703, 405}, "13l"), via({781, 324})},
    .takeoff = {.holdShortLine = {831, 379}, .pastHoldLine = {834, 382}, .turnToLineUp = turnOnto22L,
                .stopAtLineUp = {820, 417}, .accelerate = {817, 420}, .rollHeading = 224, .rotate = {597, 648}},
};

const DepartureRoute KJFK_Departure_22R{
    .name = "KJFK_Departure_22R",
    .runway = "22R",
    .stands = terminalStands,
    .taxi = northAcross13L("") + Taxiway{turn("turn4", {722, 260})},
    .takeoff = {.holdShortLine = {733, 285}, .pastHoldLine = {736, 288}, .turnToLineUp = Point{755, 303},
                .stopAtLineUp = {728, 316}, .accelerate = {725, 319}, .rollHeading = 224, .rotate = {503, 549},
                .departureTurn = Takeoff::Turn{{407, 651}, 260}},
};

// Follows the way to 22R, then crosses that runway where a 22R departure would hold: (736, 285)
// here, (733, 285) there. The turn names its members because C++ does not let named and positional
// initialisers mix in one list, and steeredFor has to be named.
const DepartureRoute KJFK_Departure_22Lfrom22R{
    .name = "KJFK_Departure_22Lfrom22R",
    .runway = "22L",
    .stands = terminalStands,
    .taxi = northAcross13L("13l") + Taxiway{turn("turn4", {721, 260}), cross("22R", {736, 285}, {739, 288}, "22r")},
    .takeoff = {.holdShortLine = {832, 380}, .pastHoldLine = {835, 383}, .turnToLineUp = turnOnto22L,
                .stopAtLineUp = {821, 414}, .accelerate = {818, 417}, .rollHeading = 224, .rotate = {653, 590},
                .departureTurn = Takeoff::Turn{.at = {564, 681}, .heading = 260, .steeredFor = false}},
};
// clang-format on

} // namespace orvane
