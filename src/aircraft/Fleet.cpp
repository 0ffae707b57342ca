/*
 * Owns the pool of aircraft and passes each step of the game on to those in play. A slot is in use
 * while its aircraft is active. Gates, queues and waiting aircraft refer to one another by plain
 * pointers, which is why forget() must clear them when one leaves.
 */
#include "aircraft/Fleet.h"

#include "aircraft/Separation.h"

#include <algorithm>

namespace orvane {

Fleet::Fleet(Hub& hub, Clock& clock, Random& random, Graveyard& graveyard)
    : hub(hub), clock(clock), random(random), graveyard(graveyard) {
    // Growing a deque at its end does not move its elements, so pointers to them stay good.
    for (int slot = 0; slot < numPlanes; ++slot)
        planeArray.emplace_back(*this, slot);
}

void Fleet::move() {
    for (Aircraft& aircraft : planeArray)
        if (aircraft.active)
            aircraft.motion();
}

void Fleet::update() {
    for (Aircraft& aircraft : planeArray)
        if (aircraft.active)
            aircraft.update();
}

void Fleet::separate() {
    keepApart(inPlay(), gates);
}

Aircraft* Fleet::firstFree() {
    const auto free = std::ranges::find(planeArray, false, &Aircraft::active);
    return free == planeArray.end() ? nullptr : &*free;
}

std::vector<Aircraft*> Fleet::inPlay() {
    std::vector<Aircraft*> found;
    found.reserve(numPlanes);
    for (Aircraft& aircraft : planeArray)
        if (aircraft.active)
            found.push_back(&aircraft);
    return found;
}

int Fleet::countGivingWay() const {
    return static_cast<int>(std::ranges::count_if(planeArray, &Aircraft::givingWay));
}

void Fleet::forget(const Aircraft& gone) {
    gates.makeGateAvailable(gone);
    // Without this, those waiting would go on waiting for whichever flight uses the slot next.
    for (Aircraft& aircraft : planeArray)
        if (aircraft.stopForTraffic == &gone)
            aircraft.resumeAfterGivingWay();
}

void Fleet::recycleAll() {
    // The gates go first, or those who wait for one would be given it and paid.
    gates.clear();
    for (Aircraft& aircraft : planeArray)
        aircraft.recycle();
}

} // namespace orvane
