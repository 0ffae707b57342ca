/*
 * Holds the arrival data for runways 26L, 26R and 13, joining an approach, a landing run, any taxi
 * steps and a set of stands into each route. The two routes for 26L, and the two for 13, share an
 * approach and differ in where they end. The codes go with the stands, not with the runway. The
 * vectors are filled at start-up, so a static initialiser in another file must not count on them.
 */
#include "paths/arrivals/CYVR.h"

namespace orvane {
namespace {

// clang-format off
constexpr Approach approach26L{
    .lb = {921, 606}, .finalLb = {940, 514}, .rb = {889, 348}, .finalRb = {930, 434}, .final = {830, 486},
    .inner = {203, 323}, .outer = {163, 3}, .coneTest = ConeTest::atOnce,
};

// The windows are the landing heading 125 plus and minus 60 and 100: 65 to 185 and 25 to 225.
// Angles wrap at 360, which is why 263 + 100 appears as 3 in approach26L. rb has a negative x, so
// points must stay signed.
constexpr Approach approach13{
    .lb = {98, 175}, .finalLb = {21, 232}, .rb = {-61, 345}, .finalRb = {-27, 295}, .final = {85, 325},
    .inner = {65, 185}, .outer = {25, 225}, .coneTest = ConeTest::atOnce,
};

constexpr Landing landing26L{
    .heading = 263, .threshold = {655, 508}, .delayDeceleration = {447, 535},
    .decelerateForExit = {345, 548}, .exit = {293, 554}, .exitsAtTaxiSpeed = true,
};

// Only the exit varies: {448, 581} for 13n and {453, 581} for 13s.
constexpr Landing landing13(Point exit) {
    return {.heading = 125, .threshold = {230, 426}, .delayDeceleration = {280, 462},
            .decelerateForExit = {414, 554}, .exit = exit, .exitsAtTaxiSpeed = true};
}

const Stands middleStands{
    .apron = Apron::topRight,
    .parkingQueue = {445, 485},
    .gates = {{{496, 487}, {482, 415}}, {{536, 483}, {522, 411}}, {{576, 479}, {562, 407}}},
};

// Three rows beside three gates, whereas southCodes is a single row that its routes wrap in
// braces.
const std::vector<std::vector<std::string_view>> middleCodes{
    {"13s", "31n", "26Ln"}, {"31n", "26Ln", "26Ln"}, {"31n", "26Ln", "26Ln"},
};

Stands southStands(Point parkingQueue) {
    return {.apron = Apron::bottomRight,
            .parkingQueue = parkingQueue,
            .gates = {{{577, 598}, {578, 671}}, {{617, 594}, {618, 666}}, {{657, 590}, {657, 660}}}};
}

const std::vector<std::string_view> southCodes{"31s", "26Ls", ""};

} // namespace

const ArrivalRoute CYVR_Arrival_26Ln{
    .name = "CYVR_Arrival_26Ln",
    .runway = "26L",
    .approach = approach26L,
    .landing = landing26L,
    .taxi = {via({241, 527}), cross("13", {317, 511}, {353, 507})},
    .stands = middleStands,
    .codes = middleCodes,
};

const ArrivalRoute CYVR_Arrival_26Ls{
    .name = "CYVR_Arrival_26Ls",
    .runway = "26L",
    .approach = approach26L,
    .landing = landing26L,
    .taxi = {via({244, 594}), cross("31", {417, 579}, {432, 578})},
    .stands = southStands({556, 561}),
    .codes = {southCodes},
};

// The approach is approach26L with about 49 taken from x and 260 from y: lb {921, 606} becomes
// {872, 346}.
const ArrivalRoute CYVR_Arrival_26R{
    .name = "CYVR_Arrival_26R",
    .runway = "26R",
    .instruction = Instruction::taxi_in,
    .approach = {.lb = {872, 346}, .finalLb = {891, 254}, .rb = {839, 87}, .finalRb = {881, 174}, .final = {782, 227},
                 .inner = {203, 323}, .outer = {163, 3}, .coneTest = ConeTest::atOnce},
    .landing = {.heading = 263, .threshold = {606, 248}, .delayDeceleration = {421, 271},
                .decelerateForExit = {339, 281}, .exit = {272, 289}, .exitsAtTaxiSpeed = true},
    .taxi = {via({215, 338}), via({226, 380}), via({309, 432}), via({398, 409})},
    .stands = {.apron = Apron::topLeft, .parkingQueue = {404, 380}, .approach = {{409, 306}, {474, 298}},
               .gates = {{{477, 302}, {481, 376}}, {{518, 297}, {522, 372}}, {{558, 292}, {561, 367}}}},
    .codes = {{"13n", "26R", ""}},
};

const ArrivalRoute CYVR_Arrival_13n{
    .name = "CYVR_Arrival_13n",
    .runway = "13",
    .approach = approach13,
    .landing = landing13({448, 581}),
    .taxi = {cross("26L", {454, 548}, {453, 526}), via({446, 514}), via({400, 496})},
    .stands = middleStands,
    .codes = middleCodes,
};

// No taxi steps are given: after the exit at {453, 581} the next point listed is the queue at
// {569, 563}.
const ArrivalRoute CYVR_Arrival_13s{
    .name = "CYVR_Arrival_13s",
    .runway = "13",
    .instruction = Instruction::taxi_in,
    .approach = approach13,
    .landing = landing13({453, 581}),
    .stands = southStands({569, 563}),
    .codes = {southCodes},
};
// clang-format on

} // namespace orvane
