/*
 * Sets out four arrivals to one group of gates. Both 01 routes taxi back across 28R and then use
 * the same stands data as 28R, while 28L has its own queue and its own way into the first gate.
 * The shared pieces are defined above the routes, and the vectors among them are filled at
 * start-up in that order.
 */
#include "paths/arrivals/KSFO.h"

namespace orvane {
namespace {

// clang-format off
const std::vector<Point> gate2{{195, 264}, {231, 314}};
const std::vector<Point> gate3{{267, 260}, {328, 265}, {329, 290}, {280, 329}};
// Gate lists differ in length, from two points in gate2 to five here, so code reading them must
// not assume a fixed count.
const std::vector<Point> gate4{{277, 254}, {344, 253}, {363, 337}, {346, 352}, {285, 360}};
constexpr Point gateAlign1{155, 303};
constexpr Point gateStop1{204, 337};

// Differs from standsFrom28R in the queue, the first gate's opening points and the missing
// approach point. An edit to gate2, gate3 or gate4 reaches both.
const Stands standsFrom28L{
    .apron = Apron::topRight,
    .parkingQueue = {280, 238},
    .gates = {{{180, 214}, {140, 253}, gateAlign1, gateStop1}, gate2, gate3, gate4},
};

const Stands standsFrom28R{
    .apron = Apron::topRight,
    .parkingQueue = {234, 163},
    .approach = {{222, 216}},
    .gates = {{{177, 212}, {137, 253}, gateAlign1, gateStop1}, gate2, gate3, gate4},
};

// Ends past 28R at {246, 104}, close to the exit of the 28R landing at {238, 108}, so both can go
// on to the same stands.
const Taxiway backAcross28R{via({434, 19}), via({422, 114}), via({246, 69}), cross("28R", {249, 94}, {246, 104})};

} // namespace

const ArrivalRoute KSFO_Arrival_01L{
    .name = "KSFO_Arrival_01L",
    .runway = "01L",
    .approach = {.lb = {225, 613}, .finalLb = {306, 661}, .rb = {480, 667}, .finalRb = {385, 678}, .final = {368, 567},
                 .inner = {312, 72}, .outer = {272, 112}},
    .landing = {.heading = 12, .threshold = {405, 394}, .delayDeceleration = {421, 313}, .realigns = true,
                .decelerateForExit = {472, 75}, .exit = {482, 25}, .exitSpeed = 22},
    .taxi = backAcross28R,
    .stands = standsFrom28R,
};

// 01L is met first, so its step goes in front of the shared stretch. nextCrossing gives 01L from
// step 0 and 28R from step 1.
const ArrivalRoute KSFO_Arrival_01R{
    .name = "KSFO_Arrival_01R",
    .runway = "01R",
    .approach = {.lb = {297, 643}, .finalLb = {378, 692}, .rb = {552, 697}, .finalRb = {457, 706}, .final = {436, 610},
                 .inner = {312, 72}, .outer = {272, 112}, .altitude = 550},
    .landing = {.heading = 12, .threshold = {469, 454}, .delayDeceleration = {490, 358}, .realigns = true,
                .decelerateForExit = {547, 90}, .exit = {558, 40}, .exitSpeed = 22},
    .taxi = Taxiway{cross("01L", {497, 33}, {486, 31})} + backAcross28R,
    .stands = standsFrom28R,
};

// The windows centre on 282: 282 + 100 is 382, written 22. No taxi steps are given, so the exit at
// {282, 195} is followed by the queue at {280, 238}.
const ArrivalRoute KSFO_Arrival_28L{
    .name = "KSFO_Arrival_28L",
    .runway = "28L",
    .approach = {.lb = {868, 452}, .finalLb = {915, 371}, .rb = {921, 198}, .finalRb = {931, 293}, .final = {820, 310},
                 .inner = {222, 342}, .outer = {182, 22}},
    .landing = {.heading = 282, .threshold = {648, 273}, .delayDeceleration = {582, 259}, .realigns = true,
                .decelerateForExit = {335, 207}, .exit = {282, 195}, .exitsAtTaxiSpeed = true, .exitSpeed = 22},
    .stands = standsFrom28L,
};

const ArrivalRoute KSFO_Arrival_28R{
    .name = "KSFO_Arrival_28R",
    .runway = "28R",
    .approach = {.lb = {881, 377}, .finalLb = {929, 296}, .rb = {935, 123}, .finalRb = {946, 217}, .final = {835, 235},
                 .inner = {222, 342}, .outer = {182, 22}},
    .landing = {.heading = 282, .threshold = {661, 198}, .delayDeceleration = {583, 182}, .realigns = true,
                .decelerateForExit = {299, 121}, .exit = {238, 108}, .exitSpeed = 22},
    .stands = standsFrom28R,
};
// clang-format on

} // namespace orvane
