/*
 * Sets out six arrivals, a north and a south one for each of runways 02, 07L and 07R. The pair for
 * a runway shares its approach and landing, and the routes part in their taxi steps, stands and
 * codes. Stands and codes belong together: a route that names northStands also names northCodes,
 * and likewise for the south. 02_n is the one route without a crossing.
 */
#include "paths/arrivals/LEBL.h"

namespace orvane {
namespace {

// clang-format off
constexpr Approach approach02{
    .lb = {442, 644}, .finalLb = {516, 702}, .rb = {686, 732}, .finalRb = {592, 729}, .final = {589, 619},
    .inner = {320, 80}, .outer = {280, 120},
};
constexpr Landing landing02{
    .heading = 20, .threshold = {647, 457}, .delayDeceleration = {735, 215},
    .decelerateForExit = {764, 138}, .exit = {782, 88}, .exitsAtTaxiSpeed = true,
};

// The windows centre on the heading 70: 70 - 60 is 10 and 70 + 60 is 130, while 70 - 100 is -30,
// written 330.
constexpr Approach approach07L{
    .lb = {128, 339}, .finalLb = {131, 434}, .rb = {219, 583}, .finalRb = {159, 509}, .final = {244, 434},
    .inner = {10, 130}, .outer = {330, 170},
};
constexpr Landing landing07L{
    .heading = 70, .threshold = {410, 373}, .delayDeceleration = {653, 284},
    .decelerateForExit = {766, 242}, .exit = {820, 223}, .exitsAtTaxiSpeed = true,
};

// This is approach07L with about 68 added to x and 220 to y: final {244, 434} becomes {312, 654}.
// The threshold moves by the same amount.
constexpr Approach approach07R{
    .lb = {196, 559}, .finalLb = {199, 653}, .rb = {287, 802}, .finalRb = {226, 729}, .final = {312, 654},
    .inner = {10, 130}, .outer = {330, 170},
};
constexpr Landing landing07R{
    .heading = 70, .threshold = {478, 593}, .delayDeceleration = {712, 507},
    .decelerateForExit = {828, 464}, .exit = {860, 452}, .exitsAtTaxiSpeed = true,
};

// Both 07R routes begin with these two corners and add their own steps with operator+, which
// copies its left side and so leaves this constant unchanged.
const Taxiway backBeside07R{via({833, 410}), via({692, 470})};
constexpr Point southApronCorner{562, 363};

const Stands northStands{
    .apron = Apron::topRight,
    .parkingQueue = {637, 243},
    .gates = {{{620, 249}, {604, 189}}, {{581, 264}, {566, 202}}, {{545, 276}, {530, 216}}, {{506, 290}, {492, 227}}},
};
// Three codes beside four gates: the row's length does not follow the gate count. The routes wrap
// it in braces to make a list of one row.
const std::vector<std::string_view> northCodes{"07Ln", "07Rn", "02n"};

const Stands southStands{
    .apron = Apron::bottomRight,
    .parkingQueue = {539, 428},
    .gates = {{{489, 504}, {421, 520}}, {{482, 462}, {408, 483}}, {{458, 421}, {395, 446}}},
};
const std::vector<std::string_view> southCodes{"07Ls", "07Rs", "02s"};

} // namespace

const ArrivalRoute LEBL_Arrival_02_n{
    .name = "LEBL_Arrival_02_n",
    .runway = "02",
    .approach = approach02,
    .landing = landing02,
    .taxi = {via({725, 75}), via({673, 235})},
    .stands = northStands,
    .codes = {northCodes},
};

// The south stands lie beyond 07L from this exit, so the route crosses it, from {666, 262} to
// {663, 271}; 02_n stops short of it.
const ArrivalRoute LEBL_Arrival_02_s{
    .name = "LEBL_Arrival_02_s",
    .runway = "02",
    .approach = approach02,
    .landing = landing02,
    .taxi = {via({725, 74}), cross("07L", {666, 262}, {663, 271}), via({633, 349}), via(southApronCorner)},
    .stands = southStands,
    .codes = {southCodes},
};

const ArrivalRoute LEBL_Arrival_07L_n{
    .name = "LEBL_Arrival_07L_n",
    .runway = "07L",
    .approach = approach07L,
    .landing = landing07L,
    .taxi = {via({792, 178}), cross("02", {763, 197}, {750, 202})},
    .stands = northStands,
    .codes = {northCodes},
};

// Crosses 02 at {723, 304}, further along that runway than 07L_n, which holds at {763, 197}.
const ArrivalRoute LEBL_Arrival_07L_s{
    .name = "LEBL_Arrival_07L_s",
    .runway = "07L",
    .approach = approach07L,
    .landing = landing07L,
    .taxi = {via({828, 277}), cross("02", {723, 304}, {711, 310}), via(southApronCorner)},
    .stands = southStands,
    .codes = {southCodes},
};

const ArrivalRoute LEBL_Arrival_07R_n{
    .name = "LEBL_Arrival_07R_n",
    .runway = "07R",
    .approach = approach07R,
    .landing = landing07R,
    .taxi = backBeside07R + Taxiway{via({761, 283}), cross("02", {735, 272}, {728, 264}), via({673, 222})},
    .stands = northStands,
    .codes = {northCodes},
};

// As in 07R_n, the crossing of 02 is step 3, after the two shared corners and one of its own.
const ArrivalRoute LEBL_Arrival_07R_s{
    .name = "LEBL_Arrival_07R_s",
    .runway = "07R",
    .approach = approach07R,
    .landing = landing07R,
    .taxi = backBeside07R + Taxiway{via({712, 414}), cross("02", {683, 412}, {674, 409}), via({616, 389})},
    .stands = southStands,
    .codes = {southCodes},
};
// clang-format on

} // namespace orvane
