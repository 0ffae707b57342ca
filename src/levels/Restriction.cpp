/*
 * Puts up a ban's markers at once, enforces it when the timer runs out, and takes both back when
 * it is lifted.
 */
#include "levels/Restriction.h"

namespace orvane {

Restriction::Restriction(Platform& platform, Node& layer, std::string_view marker)
    : art(platform.art), layer(layer), marker(marker), grace(platform.clock) {}

void Restriction::announce(const std::vector<Point>& spots) {
    for (const Point spot : spots) {
        Clip& clip = layer.add<Clip>(art, marker);
        clip.position = spot;
        clip.play();
        markers.push_back(&clip);
    }
    grace.after(35'000, [this] {
        enforced = true;
        for (Clip* clip : markers)
            clip->gotoAndStop(1);
    });
}

// Without the cancel, a ban lifted within its grace would still come into force when the 35
// seconds were up.
void Restriction::lift() {
    grace.cancel();
    enforced = false;
    for (Clip* clip : markers)
        clip->remove();
    markers.clear();
}

} // namespace orvane
