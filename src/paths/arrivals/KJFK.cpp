/*
 * Sets out four arrivals that end at the same stands, with apronCorner as the last taxi step and
 * one runway crossing in each. Three use the shared stretch across 22R, two of them after a corner
 * of their own. The route landing on 22R crosses 13R instead.
 */
#include "paths/arrivals/KJFK.h"

namespace orvane {
namespace {

// clang-format off
constexpr Point apronCorner{437, 399};

// The hold comes before the corner because steps are listed from runway to stand.
const Taxiway across22R{cross("22R", {559, 518}, {556, 515}), via(apronCorner)};

const Stands terminalStands{
    .apron = Apron::topRight,
    .parkingQueue = {432, 348},
    .gates = {{{400, 313}, {350, 267}}, {{431, 281}, {378, 238}}, {{461, 250}, {407, 208}}},
};

} // namespace

// The inner window is the heading 134 plus and minus 70, the outer plus and minus 100: 64 to 204
// and 34 to 234. Taxiway is spelled out on the left of + because a bare step has no such operator.
// The sum has three steps: the corner, the 22R crossing and apronCorner.
const ArrivalRoute KJFK_Arrival_13L{
    .name = "KJFK_Arrival_13L",
    .runway = "13L",
    .approach = {.lb = {409, -80}, .finalLb = {324, -35}, .rb = {227, 107}, .finalRb = {269, 22}, .final = {372, 66},
                 .inner = {64, 204}, .outer = {34, 234}, .innerSkips = 1, .coneTest = ConeTest::onFirstTick},
    .landing = {.heading = 134, .threshold = {498, 189}, .delayDeceleration = {557, 246}, .realigns = true,
                .decelerateForExit = {699, 383}, .exit = {748, 430}},
    .taxi = Taxiway{via({600, 571})} + across22R,
    .stands = terminalStands,
};

const ArrivalRoute KJFK_Arrival_13R{
    .name = "KJFK_Arrival_13R",
    .runway = "13R",
    .approach = {.lb = {181, 30}, .finalLb = {96, 74}, .rb = {0, 217}, .finalRb = {40, 132}, .final = {143, 176},
                 .inner = {64, 204}, .outer = {34, 234}, .coneTest = ConeTest::onFirstTick},
    .landing = {.heading = 134, .threshold = {274, 304}, .delayDeceleration = {382, 408}, .realigns = true,
                .decelerateForExit = {515, 537}, .exit = {584, 602}},
    .taxi = Taxiway{via({615, 557})} + across22R,
    .stands = terminalStands,
};

// across22R needs no corner before it here: the exit at {637, 606} is followed by the hold at
// {559, 518}.
const ArrivalRoute KJFK_Arrival_22L{
    .name = "KJFK_Arrival_22L",
    .runway = "22L",
    .approach = {.lb = {1080, 335}, .finalLb = {1036, 252}, .rb = {891, 155}, .finalRb = {978, 196},
                 .final = {933, 299}, .inner = {154, 294}, .outer = {124, 324}, .coneTest = ConeTest::onFirstTick},
    .landing = {.heading = 224, .threshold = {825, 410}, .delayDeceleration = {779, 459}, .realigns = true,
                .decelerateForExit = {668, 573}, .exit = {637, 606}},
    .taxi = across22R,
    .stands = terminalStands,
};

// The windows are built as for the 13s, around 224: 154 to 294 and 124 to 324.
const ArrivalRoute KJFK_Arrival_22R{
    .name = "KJFK_Arrival_22R",
    .runway = "22R",
    .approach = {.lb = {1017, 203}, .finalLb = {974, 120}, .rb = {830, 23}, .finalRb = {916, 64}, .final = {873, 168},
                 .inner = {154, 294}, .outer = {124, 324}, .innerSkips = 1, .coneTest = ConeTest::onFirstTick},
    .landing = {.heading = 224, .threshold = {748, 295}, .delayDeceleration = {663, 383}, .realigns = true,
                .decelerateForExit = {497, 555}, .exit = {451, 604}},
    .taxi = {via({421, 557}), cross("13R", {473, 519}, {476, 516}), via({522, 468}), via(apronCorner)},
    .stands = terminalStands,
};
// clang-format on

} // namespace orvane
