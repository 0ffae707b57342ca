#pragma once

#include "platform/Platform.h"
#include "platform/base/Clock.h"
#include "platform/display/Clip.h"

namespace orvane {

// A ban on the use of a runway. Its markers flash through a grace of 35 seconds, and are steady once it is in force.
class Restriction {
public:
    Restriction(Platform& platform, Node& layer, std::string_view marker);

    void announce(const std::vector<Point>& spots);
    void lift();

    [[nodiscard]] bool inForce() const { return enforced; }

private:
    Art& art;
    Node& layer;
    std::string_view marker;
    std::vector<Clip*> markers;
    Timer grace;
    bool enforced = false;
};

} // namespace orvane
