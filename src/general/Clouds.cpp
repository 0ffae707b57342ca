/*
 * Drifts the clouds along their lanes with the wind. Each move first sends a cloud that has passed
 * the far edge back to the other side in a new shape, then steps them all by their own speeds.
 */
#include "general/Clouds.h"

namespace orvane {
namespace {

struct Lane {
    std::string_view drawing;
    double y;
    double speed;
    std::optional<double> startX;
};

constexpr std::array<Lane, 5> lanes{{
    {"TopCloud", 0, 2, -700},
    {"MiddleCloud", 215, 1},
    {"MiddleCloud", 376, 1, -700},
    {"MiddleCloud", 532, 1},
    {"BottomCloud", 710, 2, -1200},
}};

constexpr double eastEnd = 1500;

} // namespace

Clouds::Clouds(Art& art, Random& random) : random(random) {
    for (const Lane& lane : lanes) {
        Clip& cloud = add<Clip>(art, lane.drawing);
        reshape(cloud);
        // The shape is picked first, because westOfSight measures the frame now showing.
        cloud.position = {lane.startX ? *lane.startX : westOfSight(cloud, 1080), lane.y};
        clouds.push_back({&cloud, lane.speed});
    }
}

void Clouds::move(Wind wind) {
    for (const auto [cloud, speed] : clouds) {
        double& x = cloud->position.x;
        if (wind == Wind::east && x >= eastEnd) {
            reshape(*cloud);
            x = westOfSight(*cloud, eastEnd);
        } else if (wind == Wind::west && x < 0 && x <= -cloud->bounds().right) {
            // A cloud is gone once x plus its right bound is 0 or less: with a bound of 300, at x
            // = -300.
            reshape(*cloud);
            x = eastEnd + nearest(random.unit() * eastEnd);
        }
        x += wind == Wind::east ? speed : -speed;
    }
}

void Clouds::reshape(Clip& cloud) {
    cloud.gotoAndStop(random.between(1, cloud.frameCount()));
}

double Clouds::westOfSight(const Clip& cloud, double margin) {
    return -cloud.bounds().right - nearest(random.unit() * margin);
}

} // namespace orvane
