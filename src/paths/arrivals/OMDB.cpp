/*
 * Defines four landings, pairing each of the parallel runways 12L and 12R with the north and the
 * south stands. Routes for one runway share its approach and roll, so a change there moves both.
 * Taxi steps then decide the side: a route that ends across the other runway has a crossing step
 * for it, while the other two need a single point.
 */
#include "paths/arrivals/OMDB.h"

namespace orvane {
namespace {

// clang-format off
constexpr Approach approach12L{
    .lb = {350, 20}, .finalLb = {280, 83}, .rb = {226, 250}, .finalRb = {246, 158}, .final = {351, 171},
    .inner = {60, 180}, .outer = {20, 220},
};

// Heading 120 fits the points: from threshold to exit x grows by 384 and y, which runs downwards,
// by 222. That is 30 degrees below due east, and 90 + 30 = 120. If the points move, the heading
// must still agree.
constexpr Landing landing12L{
    .heading = 120, .threshold = {504, 259}, .delayDeceleration = {658, 348},
    .decelerateForExit = {838, 452}, .exit = {888, 481},
};

constexpr Approach approach12R{
    .lb = {463, 190}, .finalLb = {393, 252}, .rb = {334, 415}, .finalRb = {352, 322}, .final = {464, 339},
    .inner = {60, 180}, .outer = {20, 220},
};

constexpr Landing landing12R{
    .heading = 120, .threshold = {617, 428}, .delayDeceleration = {822, 546},
    .decelerateForExit = {947, 618}, .exit = {1006, 652},
};

// The queue point is a parameter because the two north routes stop at slightly different places,
// (706, 324) and (708, 325); the gates are the same for both.
Stands northStands(Point parkingQueue) {
    return {.apron = Apron::topRight,
            .parkingQueue = parkingQueue,
            .gates = {{{681, 309}, {716, 263}}, {{642, 286}, {679, 241}},
                      {{600, 262}, {639, 219}}, {{560, 238}, {599, 196}}}};
}

const Stands southStands{
    .apron = Apron::bottomRight,
    .parkingQueue = {775, 572},
    .gates = {{{742, 553}, {719, 606}}, {{706, 532}, {682, 583}}, {{666, 508}, {642, 560}}, {{627, 485}, {604, 538}}},
};

const std::vector<std::string_view> northCodes{"12Ln", "12Rn", "", ""};
const std::vector<std::string_view> southCodes{"12Rs", "12Rs", "", ""};

} // namespace

const ArrivalRoute OMDB_Arrival_12L_N{
    .name = "OMDB_Arrival_12L_N",
    .runway = "12L",
    .approach = approach12L,
    .landing = landing12L,
    .taxi = {via({906, 431})},
    .stands = northStands({706, 324}),
    .codes = {northCodes},
};

// Both crossing points are short of 12R, whose line is at y of about 558 where x is 842; the step
// to y 601 completes the crossing.
const ArrivalRoute OMDB_Arrival_12L_S{
    .name = "OMDB_Arrival_12L_S",
    .runway = "12L",
    .approach = approach12L,
    .landing = landing12L,
    .taxi = {cross("12R", {846, 536}, {842, 543}), via({808, 601})},
    .stands = southStands,
    .codes = {southCodes},
};

// No taxi step follows the crossing of 12L, so the next point, across that runway, is the parking
// queue.
const ArrivalRoute OMDB_Arrival_12R_N{
    .name = "OMDB_Arrival_12R_N",
    .runway = "12R",
    .approach = approach12R,
    .landing = landing12R,
    .taxi = {via({1023, 601}), via({655, 396}), cross("12L", {674, 379}, {677, 374})},
    .stands = northStands({708, 325}),
    .codes = {northCodes},
};

const ArrivalRoute OMDB_Arrival_12R_S{
    .name = "OMDB_Arrival_12R_S",
    .runway = "12R",
    .approach = approach12R,
    .landing = landing12R,
    .taxi = {via({974, 697})},
    .stands = southStands,
    .codes = {southCodes},
};
// clang-format on

} // namespace orvane
