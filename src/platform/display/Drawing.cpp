/*
 * Finds an animated value for a frame by interpolating between the keys around it, holding the
 * first or last value outside their range.
 */
#include "platform/display/Drawing.h"

#include <algorithm>

namespace orvane {

double Animation::valueAt(Property property, int frame, double otherwise) const {
    const std::vector<Key>& track = keys.at(property);
    if (track.empty())
        return otherwise;
    const auto next = std::ranges::upper_bound(track, frame, {}, &Key::frame);
    if (next == track.begin() || next == track.end())
        return next == track.begin() ? track.front().value : track.back().value;
    const Key& last = *std::prev(next);
    // With a value of 0 at frame 10 and 100 at frame 20, frame 15 gives 50. `next` lies strictly
    // after the frame, so the divisor is never zero.
    return std::lerp(last.value, next->value, static_cast<double>(frame - last.frame) / (next->frame - last.frame));
}

} // namespace orvane
