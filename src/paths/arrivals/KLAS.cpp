/*
 * Sets out four arrivals that share one set of stands and have apronCorner as their last taxi
 * step. The two 01 routes share northCorner as well. 01R is the one route without a crossing, so
 * nextCrossing returns an empty name for it.
 */
#include "paths/arrivals/KLAS.h"

namespace orvane {
namespace {

// clang-format off
constexpr Point northCorner{587, 118};
constexpr Point apronCorner{551, 208};

// The gates run away from the queue: their first points go from x = 635 to x = 741.
const Stands terminalStands{
    .apron = Apron::topRight,
    .parkingQueue = {577, 218},
    .gates = {{{635, 163}, {663, 111}}, {{672, 189}, {701, 134}}, {{711, 209}, {738, 154}}, {{741, 234}, {776, 176}}},
};

} // namespace

// The heading is 31.4 but the windows centre on 31: 31 - 60 is -29, written 331, and 31 + 60 is
// 91.
const ArrivalRoute KLAS_Arrival_01L{
    .name = "KLAS_Arrival_01L",
    .runway = "01L",
    .approach = {.lb = {49, 525}, .finalLb = {111, 598}, .rb = {271, 661}, .finalRb = {179, 640}, .final = {199, 529},
                 .inner = {331, 91}, .outer = {291, 131}},
    .landing = {.heading = 31.4, .threshold = {289, 377}, .delayDeceleration = {311, 343},
                .decelerateForExit = {406, 190}, .exit = {423, 157}},
    .taxi = {cross("01R", {477, 149}, {502, 143}), via(northCorner), via(apronCorner)},
    .stands = terminalStands,
};

const ArrivalRoute KLAS_Arrival_01R{
    .name = "KLAS_Arrival_01R",
    .runway = "01R",
    .approach = {.lb = {116, 532}, .finalLb = {177, 603}, .rb = {338, 666}, .finalRb = {246, 645}, .final = {265, 535},
                 .inner = {331, 91}, .outer = {291, 131}},
    .landing = {.heading = 31.4, .threshold = {338, 408}, .delayDeceleration = {417, 281},
                .decelerateForExit = {487, 169}, .exit = {508, 136}},
    .taxi = {via(northCorner), via(apronCorner)},
    .stands = terminalStands,
};

// 25R, at y = 342, lies between this runway at y = 400 and the apron corner at y = 208, so its
// crossing comes first. This is also the one approach here that sets an altitude.
const ArrivalRoute KLAS_Arrival_25L{
    .name = "KLAS_Arrival_25L",
    .runway = "25L",
    .approach = {.lb = {970, 530}, .finalLb = {1000, 440}, .rb = {970, 270}, .finalRb = {1000, 360}, .final = {894, 400},
                 .inner = {210, 330}, .outer = {170, 10}, .altitude = 550},
    .landing = {.heading = 270, .threshold = {718, 400}, .delayDeceleration = {640, 400},
                .decelerateForExit = {469, 400}, .exit = {389, 400}, .exitsAtTaxiSpeed = true},
    .taxi = {cross("25R", {405, 359}, {418, 342}), via({499, 206}), via(apronCorner)},
    .stands = terminalStands,
};

// rolloutY equals the y of decelerateForExit, 344, while the threshold and the exit lie on 342.
// Change the two 344s together.
const ArrivalRoute KLAS_Arrival_25R{
    .name = "KLAS_Arrival_25R",
    .runway = "25R",
    .approach = {.lb = {959, 473}, .finalLb = {988, 383}, .rb = {959, 212}, .finalRb = {990, 303}, .final = {883, 342},
                 .inner = {210, 330}, .outer = {170, 10}},
    .landing = {.heading = 270, .threshold = {708, 342}, .delayDeceleration = {520, 342}, .realigns = true,
                .rolloutY = 344, .decelerateForExit = {393, 344}, .exit = {351, 342}},
    .taxi = {via({413, 231}), cross("01R", {422, 240}, {447, 231}), via(apronCorner)},
    .stands = terminalStands,
};
// clang-format on

} // namespace orvane
