/*
 * Sets out four arrivals, two for each of runways 27L and 27R, one ending at the north stands and
 * one at the south. The pair for a runway shares its landing and its first corner off the runway,
 * while the codes follow the stands. Two of the routes take their approach from joinedOverhead,
 * which alters a copy. No taxi step here is a crossing, so nextCrossing finds no runway in them.
 */
#include "paths/arrivals/EGLL.h"

namespace orvane {
namespace {

// clang-format off
constexpr Window innerCone{210, 330};
// Both cones centre on 270. 270 + 100 is 370, written 10, so the second number may be the smaller.
constexpr Window outerCone{170, 10};

constexpr Approach approach27L{
    .lb = {838, 585}, .finalLb = {868, 495}, .rb = {837, 324}, .finalRb = {867, 415}, .final = {763, 455},
    .inner = innerCone, .outer = outerCone, .coneTest = ConeTest::atOnce,
};
constexpr Landing landing27L{
    .heading = 270, .threshold = {585, 456}, .delayDeceleration = {409, 456},
    .decelerateForExit = {275, 456}, .exit = {227, 456}, .exitsAtTaxiSpeed = true,
};
constexpr Point off27L{198, 411};

// This is nearly approach27L with 240 taken from y: final goes from 455 to 215.
constexpr Approach approach27R{
    .lb = {838, 345}, .finalLb = {867, 255}, .rb = {837, 87}, .finalRb = {867, 175}, .final = {762, 215},
    .inner = innerCone, .outer = outerCone, .coneTest = ConeTest::atOnce,
};
constexpr Landing landing27R{
    .heading = 270, .threshold = {585, 215}, .delayDeceleration = {422, 215},
    .decelerateForExit = {264, 215}, .exit = {231, 215}, .exitsAtTaxiSpeed = true,
};
constexpr Point off27R{199, 250};

// The same approach, joined from above the field and higher than the other traffic.
constexpr Approach joinedOverhead(Approach approach, Approach::OverheadJoin join) {
    // approach is passed by value, so approach27L and approach27R stay unchanged for the plain
    // routes.
    approach.join = std::optional(join);
    // Replaces the atOnce that both runway constants carry.
    approach.coneTest = ConeTest::onRunwayChange;
    approach.altitude = 550;
    return approach;
}

const Stands northStands{
    .apron = Apron::topRight,
    .parkingQueue = {326, 256},
    .gates = {{{366, 255}, {358, 307}}, {{407, 255}, {398, 307}}, {{447, 255}, {438, 307}}, {{486, 255}, {478, 307}}},
};
// Two codes stand beside four gates, so a row is not one code per gate.
const std::vector<std::string_view> northCodes{"27Rn", "27Ln"};

const Stands southStands{
    .apron = Apron::bottomRight,
    .parkingQueue = {326, 415},
    .gates = {{{369, 415}, {363, 358}}, {{413, 415}, {404, 358}}, {{453, 415}, {445, 358}}, {{492, 416}, {484, 358}}},
};
const std::vector<std::string_view> southCodes{"27Ls", "27Rs"};

} // namespace

const ArrivalRoute EGLL_Arrival_27L{
    .name = "EGLL_Arrival_27L",
    .runway = "27L",
    .instruction = Instruction::taxi_in,
    .approach = approach27L,
    .landing = landing27L,
    .taxi = {via(off27L), via({304, 417}), via({296, 246})},
    .stands = northStands,
    .codes = {northCodes},
};

// The downwind y, 585, is that of lb in approach27L, and the base is left to agree.
const ArrivalRoute EGLL_Arrival_27Lover{
    .name = "EGLL_Arrival_27Lover",
    .runway = "27L",
    .instruction = Instruction::taxi_in,
    .approach = joinedOverhead(approach27L,
                               {.overhead = {365, 333}, .downwind = {370, 585}, .base = Approach::Base::left}),
    .landing = landing27L,
    .taxi = {via(off27L)},
    .stands = southStands,
    .codes = {southCodes},
};

const ArrivalRoute EGLL_Arrival_27R{
    .name = "EGLL_Arrival_27R",
    .runway = "27R",
    .instruction = Instruction::taxi_in,
    .approach = approach27R,
    .landing = landing27R,
    .taxi = {via(off27R), via({185, 272}), via({191, 423})},
    .stands = southStands,
    .codes = {southCodes},
};

// The downwind y, 87, is that of rb in approach27R, so the base is right.
const ArrivalRoute EGLL_Arrival_27Rover{
    .name = "EGLL_Arrival_27Rover",
    .runway = "27R",
    .instruction = Instruction::taxi_in,
    .approach = joinedOverhead(approach27R,
                               {.overhead = {505, 333}, .downwind = {525, 87}, .base = Approach::Base::right}),
    .landing = landing27R,
    .taxi = {via(off27R)},
    .stands = northStands,
    .codes = {northCodes},
};
// clang-format on

} // namespace orvane
