/*
 * Defines six departures from five runways, starting from a west or an east set of stands. Most
 * takeoffs are written in place because one route uses them; 36R is reached from both sides, so
 * its takeoff comes from a function that takes the entry points. No route here sets a roll heading
 * or keepsInstruction, so those members have their defaults.
 */
#include "paths/departures/EHAM.h"

namespace orvane {
namespace {

// clang-format off
const StandExits westStands{
    .apron = Apron::topLeft,
    .gates = {{via({636, 318})}, {via({598, 342})}, {via({560, 363})}, {via({523, 387})}},
};

// Serves 04e and 36Re; the other four routes start from the west stands.
const StandExits eastStands{
    .apron = Apron::topRight,
    .gates = {{via({935, 233})}, {via({905, 266})}, {via({877, 297})}, {via({848, 329})}},
};

// Entered from either side.
constexpr Takeoff takeoff36R(Point hold, Point past, Point turnToLineUp) {
    // The line-up is at x 712 whichever side the aircraft comes from. From the east x falls 729,
    // 723, 703; from the west it rises 690, 700, 716. Either way the turn point lies a little
    // beyond 712, so the three arguments must belong to the same side.
    return {.holdShortLine = hold, .pastHoldLine = past, .turnToLineUp = turnToLineUp,
            .stopAtLineUp = {712, 422}, .accelerate = {712, 419}, .rotate = {733, 109},
            .departureTurn = Takeoff::Turn{{740, 17}, 60}};
}

} // namespace

// The roll runs up and to the right, and the turn at (1046, 59) then brings the aircraft to 360.
const DepartureRoute EHAM_Departure_04e{
    .name = "EHAM_Departure_04e",
    .runway = "04",
    .stands = eastStands,
    .taxi = {turn("turn1", {809, 384})},
    .takeoff = {.holdShortLine = {803, 361}, .pastHoldLine = {796, 355}, .turnToLineUp = Point{783, 344},
                .stopAtLineUp = {811, 323}, .accelerate = {815, 317}, .rotate = {982, 134},
                .departureTurn = Takeoff::Turn{{1046, 59}, 360}},
};

const DepartureRoute EHAM_Departure_06w{
    .name = "EHAM_Departure_06w",
    .runway = "06",
    .stands = westStands,
    .taxi = {via({323, 495})},
    .takeoff = {.holdShortLine = {340, 507}, .pastHoldLine = {344, 515}, .turnToLineUp = Point{352, 531},
                .stopAtLineUp = {378, 508}, .accelerate = {382, 506}, .rotate = {682, 325},
                .departureTurn = Takeoff::Turn{{773, 216}, 90}},
};

// The longest way round: the four points lead past the left of the field and up to y 152, below
// the hold line at y 133.
const DepartureRoute EHAM_Departure_09w{
    .name = "EHAM_Departure_09w",
    .runway = "09",
    .stands = westStands,
    .taxi = {via({463, 410}), via({395, 280}), via({411, 146}), via({473, 152})},
    .takeoff = {.holdShortLine = {465, 133}, .pastHoldLine = {464, 123}, .turnToLineUp = Point{464, 105},
                .stopAtLineUp = {500, 111}, .accelerate = {503, 110}, .rotate = {850, 98},
                .departureTurn = Takeoff::Turn{{940, 95}, 60}},
};

// The hold line is reached from the right, x falling from 394 to 374, and the turn point at 346 is
// beyond the line-up at 356.
const DepartureRoute EHAM_Departure_36Lw{
    .name = "EHAM_Departure_36Lw",
    .runway = "36L",
    .stands = westStands,
    .taxi = {via({403, 445}), via({390, 403}), via({394, 369})},
    .takeoff = {.holdShortLine = {374, 375}, .pastHoldLine = {366, 374}, .turnToLineUp = Point{346, 370},
                .stopAtLineUp = {356, 337}, .accelerate = {356, 333}, .rotate = {371, 127},
                .departureTurn = Takeoff::Turn{{379, 4}, 360}},
};

const DepartureRoute EHAM_Departure_36Re{
    .name = "EHAM_Departure_36Re",
    .runway = "36R",
    .stands = eastStands,
    .taxi = {via({742, 457}), via({745, 470})},
    .takeoff = takeoff36R({729, 460}, {723, 459}, {703, 456}),
};

// Both crossing points are short of 06, whose line is at y of about 444 where x is 484. The step
// to (517, 482) is on the far side and must come straight after.
const DepartureRoute EHAM_Departure_36Rw{
    .name = "EHAM_Departure_36Rw",
    .runway = "36R",
    .stands = westStands,
    .taxi = {via({462, 409}), cross("06", {480, 422}, {484, 429}), via({517, 482}), via({575, 437})},
    .takeoff = takeoff36R({690, 456}, {700, 456}, {716, 458}),
};
// clang-format on

} // namespace orvane
