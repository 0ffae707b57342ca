#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace orvane {

// A blip on the large radar, and where the top left corner of its figures lies from it.
struct BlipLabel {
    static constexpr Point size{33, 22};

    Point blip;
    Point offset;
};

// Moves each label round its blip to where it covers least and stays on the screen. One that lies well stays put.
void spreadLabels(std::vector<BlipLabel>& labels, Box screen);

} // namespace orvane
