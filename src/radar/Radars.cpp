/*
 * Feeds two scopes with the same aircraft and shows one at a time. A tap on either places the
 * hidden one around the spot of the visible one and then swaps their visibility.
 */
#include "radar/Radars.h"

namespace orvane {
namespace {

constexpr Point smallWithinLarge{52.5, 40};
// From here the large radar would open over the edge of the screen, so it opens further in.
constexpr Point cornerHome{960, 555};

} // namespace

Radars::Radars(Node& display, Art& art, const Airport& airport, std::function<void(Node&)> raise)
    : smallRadar(display.add<Scope>(art, airport.icao, Scope::Size::small)),
      largeRadar(display.add<Scope>(art, airport.icao, Scope::Size::large)), raise(std::move(raise)) {
    smallRadar.position = airport.radarHome;
    largeRadar.visible = false;
    smallRadar.onTap = largeRadar.onTap = [this] { toggleLargeRadar(); };
    // The constructor's own raise parameter has been moved from by now; toTop uses the member.
    toTop();
}

void Radars::remove() {
    smallRadar.remove();
    largeRadar.remove();
}

void Radars::toTop() {
    raise(smallRadar);
    raise(largeRadar);
}

void Radars::redraw(const Fleet& fleet) {
    // The hidden scope is updated too, so its blips and trails are current when it opens.
    for (const Aircraft& aircraft : fleet.planeArray) {
        smallRadar.updateBlip(aircraft);
        largeRadar.updateBlip(aircraft);
    }
    if (largeRadar.visible)
        largeRadar.arrangeFigures();
}

void Radars::toggleLargeRadar() {
    // From 100, 100 the large one opens at 47.5, 60. From the corner it opens at 855, 475, and
    // closing it there leaves the small one at 907.5, 515, not back in the corner.
    if (largeRadar.visible)
        smallRadar.position = largeRadar.position + smallWithinLarge;
    else
        largeRadar.position = smallRadar.position - smallWithinLarge * (smallRadar.position == cornerHome ? 2 : 1);
    std::swap(smallRadar.visible, largeRadar.visible);
    smallRadar.jump();
    largeRadar.jump();
    // Redraw skips the figures while the large one is hidden, so they are laid out on the toggle.
    largeRadar.arrangeFigures();
    toTop();
}

} // namespace orvane
