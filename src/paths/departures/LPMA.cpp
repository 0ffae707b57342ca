#include "paths/departures/LPMA.h"

namespace orvane {

// clang-format off
// The way to the hold line runs back up the runway itself.
const DepartureRoute LPMA_Departure_23{
    .name = "LPMA_Departure_23",
    .runway = "23",
    .holdsShortAfterPushback = true,
    .joinsQuietly = true,
    .stands = {.apron = Apron::topRight, .gates = {{via({332, 481})}, {via({366, 453})}, {via({393, 424})}}},
    .taxi = {via({417, 413}), cross("23", {413, 391}, {413, 377}), via({415, 358}), via({446, 336}), via({446, 263}),
             via({474, 247})},
    .takeoff = {.holdShortLine = {489, 282}, .pastHoldLine = {492, 284}, .turnToLineUp = Point{505, 299},
                .stopAtLineUp = {472, 315}, .accelerate = {470, 317}, .rotate = {244, 506},
                .departureTurn = Takeoff::Turn{{130, 600}, 270}},
};
// clang-format on

} // namespace orvane
