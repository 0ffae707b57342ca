#pragma once

#include "progress/Award.h"
#include "progress/Rank.h"

namespace orvane {

// What the player is told about a rank or an award, and where.
struct AwardNote {
    std::string title;
    std::string text;
    std::string emblem; // the name of its drawing
    Point at;
};

AwardNote noteOn(const Rank& rank);
// `tally` is the player's count towards the award, for those that build up over shifts.
AwardNote noteOn(const Award& award, int tally);

} // namespace orvane
