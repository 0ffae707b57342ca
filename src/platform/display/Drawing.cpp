#include "platform/display/Drawing.h"

#include <algorithm>

namespace orvane {

double Animation::valueAt(std::string_view property, int frame, double otherwise) const {
    const auto found = keys.find(property);
    if (found == keys.end())
        return otherwise;
    const std::vector<Key>& track = found->second;
    const auto next = std::ranges::upper_bound(track, frame, {}, &Key::frame);
    if (next == track.begin() || next == track.end())
        return next == track.begin() ? track.front().value : track.back().value;
    const Key& last = *std::prev(next);
    return std::lerp(last.value, next->value, static_cast<double>(frame - last.frame) / (next->frame - last.frame));
}

} // namespace orvane
