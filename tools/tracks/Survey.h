#pragma once

#include "airports/Airport.h"

#include <string>

namespace orvane::tracks {

// Flies every way in and out of an airport in each of these types, and gives as an SVG where they rolled and stopped.
// The first type shows where the centre lines belong.
std::string survey(const Airport& airport,
                   const std::vector<std::string_view>& types = {"B737", "Concorde", "Convair240"});

} // namespace orvane::tracks
