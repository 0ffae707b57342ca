#pragma once

#include "aircraft/Aircraft.h"
#include "aircraft/GateManager.h"

#include <deque>

namespace orvane {

class Graveyard;
class Random;

// The pool of aircraft, made once and used again and again, and the gates that they share.
class Fleet {
public:
    static constexpr int numPlanes = 40;

    Fleet(Hub& hub, Clock& clock, Random& random, Graveyard& graveyard);

    void move();
    void update();
    void separate();

    // Null while all are in use.
    Aircraft* firstFree();
    // In pool order.
    std::vector<Aircraft*> inPlay();
    [[nodiscard]] int countGivingWay() const;

    // Lets go of an aircraft that has left play: its gate, its place in a queue and those who wait for it.
    void forget(const Aircraft& gone);
    void recycleAll();

    Hub& hub;
    Clock& clock;
    Random& random;
    Graveyard& graveyard;
    GateManager gates;
    std::deque<Aircraft> planeArray;
};

} // namespace orvane
