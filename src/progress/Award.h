#pragma once

#include "platform/base/Geometry.h"

#include <span>
#include <string_view>

namespace orvane {

struct Airport;

// What an award's goal counts.
enum class Feat {
    timeTrial,     // movements in one time trial
    vorlix,        // airports mastered in the heaviest continuous play
    airportVorlix, // airports mastered in building traffic
    efficiency,    // per cent
    crashes,
    move100, // movements at the award's airport
};

// The movements in one shift that master an airport.
inline constexpr int vorlixMovements = 75;
inline constexpr int airportVorlixMovements = 125;

// An achievement that is kept as a flag in the saved data.
struct Award {
    Feat feat;
    int goal;
    std::string_view key;
    std::string_view icon;
    std::string_view title;
    Point noteAt; // on the achievements screen
    const Airport* airport = nullptr;
};

std::span<const Award> allAwards();

} // namespace orvane
