#include "aircraft/Separation.h"

#include "aircraft/Aircraft.h"
#include "aircraft/GateManager.h"
#include "aircraft/Tools.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr double releaseDistance = 33;
constexpr double safeAltitudeGap = 40;
constexpr Box crashArea{-10, -10, 1090, 714};

double conflictLimit(const Aircraft& a, const Aircraft& b) {
    if (a.speed <= speedTaxi && b.speed <= speedTaxi)
        return a.type->bumpConflictDistance + b.type->bumpConflictDistance;
    return a.type->conflictDistance + b.type->conflictDistance;
}

// 0 with the other dead ahead in the direction of travel, 180 with it dead astern.
double angleOffNose(const Aircraft& aircraft, const Aircraft& other) {
    double angle = std::abs(rawBearing(aircraft.body.position, other.body.position) - aircraft.heading);
    if (angle > 360)
        angle -= 360;
    if (angle > 180)
        angle = 360 - angle;
    return aircraft.path->backtracking ? 180 - angle : angle;
}

void release(Aircraft& a, Aircraft& b) {
    if (a.stopForTraffic == &b)
        a.resumeAfterGivingWay();
    if (b.stopForTraffic == &a)
        b.resumeAfterGivingWay();
}

struct Traffic {
    std::span<Aircraft* const> aircraft;
    const GateManager& gates;
};

// Those who give way round a ring would wait for each other for ever, so a ring through the aircraft is let go, as a
// pair that give way to each other is.
void releaseRing(const Traffic& traffic, const Aircraft& start) {
    std::vector<const Aircraft*> ring{&start};
    for (const Aircraft* next = start.stopForTraffic; next != &start; next = next->stopForTraffic) {
        if (!next || ring.size() == traffic.aircraft.size())
            return;
        ring.push_back(next);
    }
    for (Aircraft* member : traffic.aircraft)
        if (std::ranges::count(ring, member) > 0)
            member->resumeAfterGivingWay();
}

// The aircraft standing in a gate queue that this one stands for, itself or at the front of those it waits behind.
const Aircraft* queueAhead(const Traffic& traffic, const Aircraft& aircraft) {
    const Aircraft* next = &aircraft;
    for (std::size_t steps = 0; next && steps <= traffic.aircraft.size(); ++steps, next = next->stopForTraffic)
        if (traffic.gates.waits(*next))
            return next;
    return nullptr;
}

// True if the aircraft would move on some day without the waiter moving first (or, with `waiterMoves`, once it has):
// it moves by itself, gives way to one that moves on, or waits for a gate of an apron whose holder moves on.
bool movesOn(const Traffic& traffic, const Aircraft& aircraft, const Aircraft& waiter, bool waiterMoves,
             std::vector<const Aircraft*>& seen) {
    if (&aircraft == &waiter)
        return waiterMoves;
    if (std::ranges::count(seen, &aircraft) > 0)
        return false;
    seen.push_back(&aircraft);
    if (aircraft.stopForTraffic)
        return movesOn(traffic, *aircraft.stopForTraffic, waiter, waiterMoves, seen);
    const GateManager::ApronState* apron = traffic.gates.queueOf(aircraft);
    return !apron || std::ranges::any_of(apron->gates, [&](const GateManager::Gate& gate) {
        return !gate.blocked && (!gate.holder || movesOn(traffic, *gate.holder, waiter, waiterMoves, seen));
    });
}

bool holdsAGate(const Traffic& traffic, const Aircraft& aircraft) {
    return std::ranges::any_of(traffic.gates.aprons(), [&](const GateManager::ApronState& apron) {
        return std::ranges::count(apron.gates, &aircraft, &GateManager::Gate::holder) > 0;
    });
}

// Waiting for the other would close a ring that nothing else frees: the other moves on once the waiter has, and only
// then, as when the gate that a line waits for is held by the one that would wait behind it. Only one that holds a
// gate passes, so that of a ring the others stay in line.
bool closesRing(const Traffic& traffic, const Aircraft& waiter, const Aircraft& other) {
    if (!holdsAGate(traffic, waiter))
        return false;
    std::vector<const Aircraft*> seen;
    if (!movesOn(traffic, other, waiter, true, seen))
        return false;
    seen.clear();
    return !movesOn(traffic, other, waiter, false, seen);
}

// An arrival bound for the apron of a full queue makes for the very spot where the first of its line stands.
bool boundForQueueOf(const Aircraft& aircraft, const Aircraft& queued) {
    return aircraft.arrivalOrDeparture == Movement::arrival && aircraft.gate == 0 &&
           aircraft.path->apron == queued.path->apron;
}

bool isFull(const Traffic& traffic, Apron apron) {
    return std::ranges::all_of(traffic.gates.aprons().at(static_cast<std::size_t>(apron)).gates,
                               [](const GateManager::Gate& gate) { return gate.blocked || gate.holder; });
}

// In the line for a full apron: behind one that waits in its queue, or behind another arrival bound for that apron
// that stands, whatever it waits for, since the one that passes it would stand on it at the queue.
bool linesUpBehind(const Traffic& traffic, const Aircraft& aircraft, const Aircraft& other) {
    const Aircraft* queued = queueAhead(traffic, other);
    if (queued && queued != &aircraft && boundForQueueOf(aircraft, *queued))
        return true;
    return (other.givingWay() || other.speed == 0) && boundForQueueOf(other, other) &&
           boundForQueueOf(aircraft, other) && isFull(traffic, aircraft.path->apron);
}

// A line for a full apron moves only when a gate frees. Whoever is bound for that apron lines up behind it; the rest of
// the traffic waits for it too, but passes where waiting would close a ring, or a departure that would free a gate
// could wait for it for ever.
bool mayWaitFor(const Traffic& traffic, const Aircraft& waiter, const Aircraft& other) {
    const Aircraft* queued = queueAhead(traffic, other);
    return !queued || boundForQueueOf(waiter, *queued) || !closesRing(traffic, waiter, other);
}

// One that taxis anyway gives way to nobody, and nobody to it, but still lines up at the queue of its own apron, and
// those bound for that apron line up behind it, or they would stand on one another at the queue.
bool mayGiveWay(const Traffic& traffic, const Aircraft& aircraft, const Aircraft& other) {
    return (!aircraft.taxiAnyway && !other.taxiAnyway) || linesUpBehind(traffic, aircraft, other);
}

void giveWay(Aircraft& a, Aircraft& b, const Traffic& traffic) {
    const double angleOfA = angleOffNose(a, b);
    const double angleOfB = angleOffNose(b, a);
    if (angleOfA < angleOfB && !a.givingWay() && mayGiveWay(traffic, a, b) && mayWaitFor(traffic, a, b))
        a.giveWayTo(b);
    else if (angleOfB < angleOfA && !b.givingWay() && mayGiveWay(traffic, b, a) && mayWaitFor(traffic, b, a))
        b.giveWayTo(a);
    releaseRing(traffic, a);
}

void collide(Aircraft& a, Aircraft& b) {
    if (!crashArea.contains(a.pos))
        return;
    for (Aircraft* aircraft : {&a, &b})
        if (!aircraft->exploding)
            aircraft->crash();
}

// True for a pair on a collision, which ends the pass.
bool meet(Aircraft& a, Aircraft& b, const Traffic& traffic) {
    if (a.speed == 0 && b.speed == 0)
        return false;
    const double gap = distance(a.body.position, b.body.position);
    if (gap >= conflictLimit(a, b)) {
        if (gap > releaseDistance)
            release(a, b);
        return false;
    }
    // Those that take no part in the pass are still let go of above, once apart.
    if (!mayGiveWay(traffic, a, b) && !mayGiveWay(traffic, b, a))
        return false;
    if (a.speed <= conflictSpeed && b.speed <= conflictSpeed) {
        giveWay(a, b, traffic);
        return false;
    }
    if (std::abs(a.altitude - b.altitude) >= safeAltitudeGap)
        return false;
    collide(a, b);
    return true;
}

} // namespace

void keepApart(std::span<Aircraft* const> aircraft, const GateManager& gates) {
    const Traffic traffic{aircraft, gates};
    for (Aircraft* one : aircraft) {
        if (!one->givingWay())
            continue;
        if (one->taxiAnyway && !linesUpBehind(traffic, *one, *one->stopForTraffic))
            one->stopForTraffic = nullptr;
        // Some began to give way before the other joined a queue, or before the ring through a gate closed.
        else if (!mayWaitFor(traffic, *one, *one->stopForTraffic))
            one->resumeAfterGivingWay();
    }
    for (std::size_t i = 0; i < aircraft.size(); ++i)
        for (Aircraft* other : aircraft.subspan(i + 1))
            if (meet(*aircraft[i], *other, traffic))
                return;
}

} // namespace orvane
