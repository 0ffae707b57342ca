/*
 * Defines three landings that end at one set of stands. The two 24 routes each taxi through a
 * point of their own and then share the path across runway 32. The route for 32 reaches the stands
 * without a crossing.
 */
#include "paths/arrivals/PANC.h"

namespace orvane {
namespace {

// clang-format off
const Taxiway across32{via({335, 382}), via({272, 317}), cross("32", {298, 305}, {301, 304})};

// The queue, at x 375, is on the far side of runway 32 from the shared crossing's points at x 298
// and 301; the runway's line is at about 318 there.
const Stands terminalStands{
    .apron = Apron::topRight,
    .parkingQueue = {375, 248},
    .gates = {{{377, 209}, {394, 153}}, {{422, 220}, {434, 165}}, {{464, 232}, {474, 176}}, {{505, 243}, {516, 182}}},
};

} // namespace

// Heading 246 follows from the roll: x falls by 345 while y grows by 153, about 24 degrees south
// of due west, and 270 - 24 = 246. Inner and outer are that heading less and plus 60 and 100.
// Taxiway is spelled out because a bare braced list cannot be an operand of +.
const ArrivalRoute PANC_Arrival_24L{
    .name = "PANC_Arrival_24L",
    .runway = "24L",
    .approach = {.lb = {827, 426}, .finalLb = {818, 332}, .rb = {721, 188}, .finalRb = {786, 258}, .final = {705, 337},
                 .inner = {186, 306}, .outer = {146, 346}},
    .landing = {.heading = 246, .threshold = {544, 410}, .delayDeceleration = {425, 463},
                .decelerateForExit = {245, 543}, .exit = {199, 563}, .exitsAtTaxiSpeed = true},
    .taxi = Taxiway{via({160, 452})} + across32,
    .stands = terminalStands,
};

const ArrivalRoute PANC_Arrival_24R{
    .name = "PANC_Arrival_24R",
    .runway = "24R",
    .approach = {.lb = {914, 311}, .finalLb = {904, 217}, .rb = {807, 73}, .finalRb = {871, 143}, .final = {792, 222},
                 .inner = {186, 306}, .outer = {146, 346}},
    .landing = {.heading = 246, .threshold = {630, 294}, .delayDeceleration = {487, 359},
                .decelerateForExit = {350, 421}, .exit = {288, 447}, .exitsAtTaxiSpeed = true},
    .taxi = Taxiway{via({278, 400})} + across32,
    .stands = terminalStands,
};

// Only this approach names an altitude; the 24 routes take the member's default. The inner range
// ends at 21 because 321 + 60 = 381 wraps.
const ArrivalRoute PANC_Arrival_32{
    .name = "PANC_Arrival_32",
    .runway = "32",
    .approach = {.lb = {455, 679}, .finalLb = {543, 646}, .rb = {656, 515}, .finalRb = {606, 596}, .final = {508, 539},
                 .inner = {261, 21}, .outer = {221, 61}, .altitude = 550},
    .landing = {.heading = 321, .threshold = {397, 402}, .delayDeceleration = {298, 281},
                .decelerateForExit = {197, 156}, .exit = {166, 117}},
    .taxi = {via({208, 95}), via({348, 277})},
    .stands = terminalStands,
};
// clang-format on

} // namespace orvane
