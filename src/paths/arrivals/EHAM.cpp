/*
 * Sets out six arrivals, one to the east stands and five to the west. The two for runway 04 share
 * an approach, a landing and a first corner, while the others spell out their own. Crossings stand
 * in taxi in the order the aircraft meets them, because nextCrossing returns the first one it
 * finds from a given step. Points used by several routes are constants, so moving one moves it for
 * each of them.
 */
#include "paths/arrivals/EHAM.h"

namespace orvane {
namespace {

// clang-format off
constexpr Approach approach04{
    .lb = {519, 454}, .finalLb = {565, 536}, .rb = {712, 629}, .finalRb = {625, 589}, .final = {666, 485},
    .inner = {342, 102}, .outer = {302, 142},
};
// Fields left out of a designated initialiser, such as heading here, take the type's default
// member value, or zero.
constexpr Landing landing04{
    .threshold = {785, 353}, .delayDeceleration = {872, 256},
    .decelerateForExit = {961, 156}, .exit = {1012, 100}, .exitsAtTaxiSpeed = true,
};

constexpr Point off04{1044, 140};
// 04w and 09w both hold here, each with its own point past the runway: {740, 143} and {744, 141}.
constexpr Point hold36R{749, 141};
// Last corner for 04w, 36Lw and 36Rw; 06w and 09w end their taxi on points of their own.
constexpr Point westApronCorner{680, 258};

// Only the queue varies: 06w passes {659, 286} and the other west routes take the default.
Stands westStands(Point parkingQueue = {659, 293}) {
    return {
        .apron = Apron::topLeft,
        .parkingQueue = parkingQueue,
        .gates = {{{627, 312}, {601, 255}}, {{588, 334}, {563, 279}},
                  {{551, 358}, {525, 301}}, {{512, 379}, {487, 323}}},
    };
}

const Stands eastStands{
    .apron = Apron::topRight,
    .parkingQueue = {960, 217},
    .gates = {{{936, 244}, {989, 283}}, {{905, 277}, {960, 316}}, {{877, 307}, {931, 346}}, {{849, 340}, {902, 380}}},
};

} // namespace

const ArrivalRoute EHAM_Arrival_04e{
    .name = "EHAM_Arrival_04e",
    .runway = "04",
    .instruction = Instruction::taxi_in,
    .approach = approach04,
    .landing = landing04,
    .taxi = {via(off04)},
    .stands = eastStands,
};

// This route crosses the runway it landed on, so that step is wrapped in afterExit. Its points lie
// close to the landing run from {872, 256} to {961, 156} and would otherwise count too early.
// Asked from step 0, nextCrossing gives 04; from step 3 it gives 36R.
const ArrivalRoute EHAM_Arrival_04w{
    .name = "EHAM_Arrival_04w",
    .runway = "04",
    .approach = approach04,
    .landing = landing04,
    .taxi = {via(off04), via({951, 223}), afterExit(cross("04", {944, 204}, {935, 199})), via({860, 130}),
             cross("36R", hold36R, {740, 143}), via({679, 144}), via(westApronCorner)},
    .stands = westStands(),
};

// The windows centre on 59: 59 - 60 is -1, written 359, and 59 - 100 is -41, written 319.
const ArrivalRoute EHAM_Arrival_06w{
    .name = "EHAM_Arrival_06w",
    .runway = "06",
    .instruction = Instruction::taxi_in,
    .approach = {.lb = {78, 538}, .finalLb = {99, 630}, .rb = {213, 761}, .finalRb = {140, 699}, .final = {210, 611},
                 .inner = {359, 119}, .outer = {319, 159}},
    .landing = {.threshold = {362, 520}, .delayDeceleration = {486, 444},
                .decelerateForExit = {640, 350}, .exit = {693, 319}, .exitsAtTaxiSpeed = true},
    .taxi = {via({681, 293})},
    .stands = westStands({659, 286}),
};

const ArrivalRoute EHAM_Arrival_09w{
    .name = "EHAM_Arrival_09w",
    .runway = "09",
    .approach = {.lb = {220, -9}, .finalLb = {193, 82}, .rb = {229, 251}, .finalRb = {196, 163}, .final = {300, 119},
                 .inner = {28, 148}, .outer = {348, 188}},
    .landing = {.threshold = {476, 112}, .delayDeceleration = {671, 105},
                .decelerateForExit = {827, 99}, .exit = {880, 98}, .exitsAtTaxiSpeed = true},
    .taxi = {via({869, 148}), cross("36R", hold36R, {744, 141}), via({680, 144}), via({676, 290})},
    .stands = westStands(),
};

const ArrivalRoute EHAM_Arrival_36Lw{
    .name = "EHAM_Arrival_36Lw",
    .runway = "36L",
    .approach = {.lb = {206, 603}, .finalLb = {294, 639}, .rb = {466, 620}, .finalRb = {374, 644}, .final = {342, 536},
                 .inner = {304, 64}, .outer = {264, 104}},
    .landing = {.threshold = {354, 360}, .delayDeceleration = {365, 202},
                .decelerateForExit = {373, 93}, .exit = {378, 16}, .exitsAtTaxiSpeed = true},
    .taxi = {via({427, 27}), via({417, 79}), via({570, 67}), cross("09", {563, 89}, {562, 99}), via({564, 157}),
             via({662, 145}), via({694, 169}), via(westApronCorner)},
    .stands = westStands(),
};

// The windows are those of 36Lw, centred on 4: 4 - 60 wraps to 304 and 4 - 100 to 264.
const ArrivalRoute EHAM_Arrival_36Rw{
    .name = "EHAM_Arrival_36Rw",
    .runway = "36R",
    .approach = {.lb = {563, 689}, .finalLb = {650, 725}, .rb = {822, 706}, .finalRb = {732, 731}, .final = {698, 623},
                 .inner = {304, 64}, .outer = {264, 104}},
    .landing = {.threshold = {711, 447}, .delayDeceleration = {727, 202},
                .decelerateForExit = {735, 95}, .exit = {737, 52}, .exitsAtTaxiSpeed = true},
    .taxi = {via({689, 63}), cross("09", {693, 84}, {694, 95}), via(westApronCorner)},
    .stands = westStands(),
};
// clang-format on

} // namespace orvane
