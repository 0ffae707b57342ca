/*
 * Builds the landing paths for runways 28, 32 and 34 as constant data: approach, roll, taxi steps,
 * stands. The pieces come before the routes because namespace-scope objects in one file are
 * initialised in the order of their definitions. The north and south routes of 32 or 34 share
 * approach and roll, and the south ones add a crossing of 28.
 */
#include "paths/arrivals/LSZH.h"

namespace orvane {
namespace {

// clang-format off
constexpr Approach approach32{
    .lb = {644, 612}, .finalLb = {732, 578}, .rb = {844, 446}, .finalRb = {794, 527}, .final = {695, 471},
    .inner = {260, 20}, .outer = {220, 60},
};
constexpr Landing landing32{
    .threshold = {583, 336}, .delayDeceleration = {467, 197}, .decelerateForExit = {344, 49}, .exit = {310, 10},
};
const Taxiway off32{via({266, 63})};

// The inner pair is 340 less and plus 60, the outer pair 340 less and plus 100, both modulo 360:
// 340 + 60 = 400 gives 40.
constexpr Approach approach34{
    .lb = {362, 819}, .finalLb = {456, 817}, .rb = {607, 731}, .finalRb = {532, 789}, .final = {459, 703},
    .inner = {280, 40}, .outer = {240, 80},
};
constexpr Landing landing34{
    .threshold = {399, 538}, .delayDeceleration = {336, 365}, .decelerateForExit = {271, 188}, .exit = {254, 140},
};
const Taxiway off34{via({303, 129})};

// Both crossing points lie short of 28, whose line from threshold to exit is at y of about 389
// where x is 387. The next step, at y 448, takes the aircraft across, so it must stay after the
// crossing.
const Taxiway southAcross28{cross("28", {383, 367}, {387, 377}), via({413, 448})};

const Stands northStands{
    .apron = Apron::topLeft,
    .parkingQueue = {327, 214},
    .gates = {{{336, 239}, {391, 215}}, {{349, 277}, {405, 252}}, {{364, 315}, {419, 291}}},
};
const std::vector<std::string_view> northCodes{"28n", "32n", "34n"};

const Stands southStands{
    .apron = Apron::bottomRight,
    .parkingQueue = {463, 450},
    .gates = {{{505, 456}, {489, 514}}, {{545, 463}, {529, 522}}, {{583, 470}, {568, 528}}},
};
const std::vector<std::string_view> southCodes{"28s", "32s"};

} // namespace

// The outer range ends at 20 because 340 + 40 = 380 wraps past 360.
const ArrivalRoute LSZH_Arrival_28s{
    .name = "LSZH_Arrival_28s",
    .runway = "28",
    .approach = {.lb = {854, 603}, .finalLb = {899, 520}, .rb = {899, 347}, .finalRb = {913, 441}, .final = {802, 462},
                 .inner = {220, 340}, .outer = {180, 20}},
    .landing = {.threshold = {629, 432}, .delayDeceleration = {450, 400},
                .decelerateForExit = {266, 367}, .exit = {220, 360}},
    .taxi = {via({216, 413}), cross("34", {336, 428}, {341, 428})},
    .stands = southStands,
    .codes = {southCodes},
};

// The stands are on the same side of 28 as the turn-off, so off32 is the whole taxi path.
const ArrivalRoute LSZH_Arrival_32n{
    .name = "LSZH_Arrival_32n",
    .runway = "32",
    .instruction = Instruction::taxi_in,
    .approach = approach32,
    .landing = landing32,
    .taxi = off32,
    .stands = northStands,
    .codes = {northCodes},
};

// The order of the sum is the order of travel: (266, 63), the crossing of 28, then (413, 448).
const ArrivalRoute LSZH_Arrival_32s{
    .name = "LSZH_Arrival_32s",
    .runway = "32",
    .approach = approach32,
    .landing = landing32,
    .taxi = off32 + southAcross28,
    .stands = southStands,
    .codes = {southCodes},
};

const ArrivalRoute LSZH_Arrival_34n{
    .name = "LSZH_Arrival_34n",
    .runway = "34",
    .instruction = Instruction::taxi_in,
    .approach = approach34,
    .landing = landing34,
    .taxi = off34,
    .stands = northStands,
    .codes = {northCodes},
};

const ArrivalRoute LSZH_Arrival_34s{
    .name = "LSZH_Arrival_34s",
    .runway = "34",
    .approach = approach34,
    .landing = landing34,
    .taxi = off34 + southAcross28,
    .stands = southStands,
    .codes = {southCodes},
};
// clang-format on

} // namespace orvane
