#pragma once

#include "airports/Airport.h"
#include "platform/base/Random.h"
#include "platform/display/Clip.h"

namespace orvane {

// Five clouds that drift over the airport and come round again in another shape.
class Clouds : public Node {
public:
    Clouds(Art& art, Random& random);

    void move(Wind wind);

private:
    struct Cloud {
        Clip* clip;
        double speed;
    };

    void reshape(Clip& cloud);
    // A place out of sight to the west, by at most that much.
    double westOfSight(const Clip& cloud, double margin);

    Random& random;
    std::vector<Cloud> clouds;
};

} // namespace orvane
