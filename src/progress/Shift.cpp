/*
 * Maps a game mode to its display words by enum position, so the two orders must match; a value
 * beyond the array makes at throw.
 */
#include "progress/Shift.h"

#include <array>

namespace orvane {

std::string_view words(GameMode mode) {
    static constexpr std::array all{"BUILDING TRAFFIC", "TIME TRIAL", "MOVE 100 AIRPLANES", "CONTINUOUS PLAY"};
    return all.at(static_cast<std::size_t>(mode));
}

} // namespace orvane
