#pragma once

#include "platform/base/Geometry.h"

#include <span>
#include <string>
#include <string_view>

namespace orvane {

// The player's rank below the ladder's first rung.
inline constexpr std::string_view firstRank = "Nervous New Hire";
inline constexpr std::string_view promotionMessage = "Congratulations!  You've just achieved a higher rank.";

// One rung of the controller's career.
struct Rank {
    std::string_view title;
    int movements; // the total that has to be passed
    std::string_view icon;
    Point noteAt; // on the achievements screen

    [[nodiscard]] std::string shareId() const { return std::string("achievement-").append(icon); }
};

// From the lowest to the highest.
std::span<const Rank> rankLadder();

} // namespace orvane
