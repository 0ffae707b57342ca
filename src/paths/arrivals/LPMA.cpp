#include "paths/arrivals/LPMA.h"

namespace orvane {
namespace {

// clang-format off
constexpr Approach approach23{
    .lb = {765, 238}, .finalLb = {729, 151}, .rb = {597, 38}, .finalRb = {678, 89}, .final = {623, 187},
    .inner = {170, 290}, .outer = {130, 330},
};
constexpr Point threshold23{489, 301};

const Stands terminalStands{
    .apron = Apron::topRight,
    .parkingQueue = {337, 490},
    .gates = {{{346, 481}, {379, 535}}, {{381, 452}, {413, 508}}, {{409, 427}, {446, 479}}},
};

} // namespace

// The short roll, for aircraft that can make the turn-off.
const ArrivalRoute LPMA_Arrival_23{
    .name = "LPMA_Arrival_23",
    .runway = "23",
    .approach = approach23,
    .landing = {.threshold = threshold23, .delayDeceleration = {368, 403},
                .decelerateForExit = {296, 464}, .exit = {278, 478}},
    .stands = terminalStands,
};

// To the far end, round the turning loop and back up the runway.
const ArrivalRoute LPMA_Arrival_23_bt{
    .name = "LPMA_Arrival_23_bt",
    .runway = "23",
    .approach = approach23,
    .landing = {.threshold = threshold23, .delayDeceleration = {289, 469},
                .decelerateForExit = {217, 529}, .exit = {186, 557}},
    .taxi = {via({217, 591}), via({244, 567}), cross("05", {245, 532}, {250, 515}), via({250, 494}), via({279, 478})},
    .backTaxi = true,
    .stands = terminalStands,
};
// clang-format on

} // namespace orvane
