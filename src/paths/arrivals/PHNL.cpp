/*
 * Defines landings on 04L, 04R, 08L and 08R, all ending at the same stands. Each has its own
 * approach and roll, and the routes are tied together by shared taxi steps near the apron. How
 * many crossings a route needs depends on where its roll ends: none for 04L, one each for 04R and
 * 08L, three for 08R.
 */
#include "paths/arrivals/PHNL.h"

namespace orvane {
namespace {

// clang-format off
constexpr TaxiStep across04L = cross("04L", {849, 102}, {831, 105});
// The last taxi step of all four routes, so moving it shifts how every arrival here enters the
// apron.
constexpr TaxiStep approachApron = via({667, 125});

const Stands terminalStands{
    .apron = Apron::topRight,
    .parkingQueue = {664, 109},
    .gates = {{{679, 76}, {666, 3}}, {{633, 84}, {620, 10}}, {{583, 92}, {569, 19}}, {{532, 100}, {520, 27}}},
};

} // namespace

// Ranges are built round heading 43 and wrap at 360: 43 - 60 = -17 gives 343 for the inner start,
// and 43 - 100 = -57 gives 303 for the outer.
const ArrivalRoute PHNL_Arrival_04L{
    .name = "PHNL_Arrival_04L",
    .runway = "04L",
    .approach = {.lb = {411, 362}, .finalLb = {457, 444}, .rb = {603, 538}, .finalRb = {516, 498}, .final = {558, 394},
                 .inner = {343, 103}, .outer = {303, 143}},
    .landing = {.heading = 43, .threshold = {676, 265}, .delayDeceleration = {686, 254},
                .decelerateForExit = {791, 141}, .exit = {818, 110}},
    .taxi = {approachApron},
    .stands = terminalStands,
};

// The roll ends at x 907, beyond 04L as seen from the stands, so across04L has to come before
// approachApron.
const ArrivalRoute PHNL_Arrival_04R{
    .name = "PHNL_Arrival_04R",
    .runway = "04R",
    .approach = {.lb = {407, 446}, .finalLb = {453, 529}, .rb = {599, 623}, .finalRb = {511, 584}, .final = {554, 479},
                 .inner = {343, 103}, .outer = {303, 143}},
    .landing = {.heading = 43, .threshold = {672, 349}, .delayDeceleration = {697, 325},
                .decelerateForExit = {862, 147}, .exit = {907, 98}, .exitsAtTaxiSpeed = true},
    .taxi = {across04L, approachApron},
    .stands = terminalStands,
};

// Both 08 routes set coneTest themselves; the 04 routes keep the member's default. The point (906,
// 98) brings the aircraft round to the crossing of 04L that 04R also uses.
const ArrivalRoute PHNL_Arrival_08L{
    .name = "PHNL_Arrival_08L",
    .runway = "08L",
    .approach = {.lb = {194, 130}, .finalLb = {180, 223}, .rb = {239, 387}, .finalRb = {194, 303}, .final = {291, 245},
                 .inner = {20, 140}, .outer = {340, 180}, .coneTest = ConeTest::atOnce},
    .landing = {.heading = 80, .threshold = {464, 215}, .delayDeceleration = {670, 179},
                .decelerateForExit = {851, 148}, .exit = {870, 143}},
    .taxi = {via({906, 98}), across04L, approachApron},
    .stands = terminalStands,
};

// Crosses 04R, 04L and 08L in the order the aircraft meets them. It meets 04L much further down,
// at (740, 214), so it cannot use across04L, which starts at (849, 102).
const ArrivalRoute PHNL_Arrival_08R{
    .name = "PHNL_Arrival_08R",
    .runway = "08R",
    .approach = {.lb = {226, 361}, .finalLb = {212, 455}, .rb = {272, 618}, .finalRb = {226, 534}, .final = {322, 476},
                 .inner = {20, 140}, .outer = {340, 180}, .coneTest = ConeTest::atOnce},
    .landing = {.heading = 80, .threshold = {496, 446}, .delayDeceleration = {755, 400},
                .decelerateForExit = {883, 378}, .exit = {925, 370}},
    .taxi = {via({913, 325}), via({818, 345}), via({809, 273}), cross("04R", {783, 254}, {774, 246}),
             cross("04L", {740, 214}, {735, 209}), cross("08L", {709, 186}, {702, 178}), via({666, 142}),
             approachApron},
    .stands = terminalStands,
};
// clang-format on

} // namespace orvane
