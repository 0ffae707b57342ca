/*
 * Turns an arrival chart into a queue of points whose events move the aircraft from phase to
 * phase. The constructor lays approach, landing, taxi and parking queue in that order; each update
 * steers for the head of the queue, removes it when reached and then fires events nearby. The
 * stand's points are added later by chooseGate, and reaching the last of them starts the gate
 * delay.
 */
#include "paths/ArrivalPath.h"

#include "aircraft/Fleet.h"
#include "aircraft/Tools.h"

namespace orvane {

ArrivalPath& ArrivalPath::begin(Aircraft& aircraft, const ArrivalRoute& route) {
    auto owned = std::make_unique<ArrivalPath>(aircraft, route);
    ArrivalPath& path = *owned;
    aircraft.fly(std::move(owned));
    aircraft.nextRunway = aircraft.activeRunway = runwayName(route.runway);
    aircraft.flightPhase = FlightPhase::inbound;
    aircraft.instruction = route.instruction;
    aircraft.arrivalOrDeparture = Movement::arrival;
    aircraft.hub.setAircraftIndex(aircraft, Depth::high);
    if (route.approach.coneTest == ConeTest::atOnce)
        path.checkForCone();
    // update runs checkForCone while changingRunways is set, so setting it here brings the test on
    // the first tick.
    if (route.approach.coneTest == ConeTest::onFirstTick)
        aircraft.changingRunways = true;
    return path;
}

// The order of laying is the order of steering. The chart is kept by reference and the crossing
// events hold views of its names, so it must outlive the path.
ArrivalPath::ArrivalPath(Aircraft& flown, const ArrivalRoute& chart) : PointPath(flown), route(chart) {
    apron = route.stands.apron;
    layApproach();
    layLanding();
    for (std::size_t i = 0; i < route.taxi.size(); ++i) {
        if (route.taxi[i].past)
            layCrossing(route.taxi[i], nextCrossing(route.taxi, i + 1));
        else
            queue({.at = route.taxi[i].at});
    }
    const auto askForGate = [this] {
        aircraft.fleet.gates.assignAvailableGate(aircraft);
        aircraft.hub.planeMoved();
    };
    queue({"parkingQueue", route.stands.parkingQueue, askForGate, onGround()});
}

void ArrivalPath::layApproach() {
    const Approach& approach = route.approach;
    const auto turnOntoFinal = [this] {
        aircraft.changeFlightPhase(FlightPhase::final_approach);
        aircraft.changingRunways = false;
    };
    const bool left = approach.join
                          ? approach.join->base == Approach::Base::left
                          : distance(aircraft.pos, approach.finalLb) < distance(aircraft.pos, approach.finalRb);
    const PathPoint finalLb{"finalLb", approach.finalLb, turnOntoFinal};
    const PathPoint finalRb{"finalRb", approach.finalRb, turnOntoFinal};
    if (approach.join) {
        queue({.at = approach.join->overhead});
        queue({"downwind", approach.join->downwind, turnOntoFinal});
    } else {
        // The base leg not taken is still watched, so an aircraft that strays near its turning
        // point also enters final approach.
        watch(left ? finalRb : finalLb);
    }
    queue({.at = left ? approach.lb : approach.rb});
    queue(left ? finalLb : finalRb);
    // The name matters: while this point is queued, the cone test and the circle test may act and
    // the threshold does not count as a landing.
    queue({"final", approach.final, [this] { aircraft.changeFlightPhase(FlightPhase::final_approach); }});
}

void ArrivalPath::layLanding() {
    const Landing& landing = route.landing;
    const auto slowForExit = [this] {
        aircraft.speed = 45;
        aircraft.speedAssigned = 25;
    };
    // Flying over the threshold on the way to the base leg is no landing.
    queue({"threshold", landing.threshold, [this] { touchDown(); }, [this] { return !queued("final"); }});
    queue({"delayDeceleration", landing.delayDeceleration, [this] { rollOut(); }, onGround()});
    watch({"decelerateForExit", landing.decelerateForExit, slowForExit, onGround()});
    queue({"exit", landing.exit, [this] { leaveRunway(); }, onGround()});
}

void ArrivalPath::layCrossing(const TaxiStep& crossing, std::string_view following) {
    // The landing run can pass close to taxi points, so being on the ground is not enough to tell
    // that the aircraft has come to the crossing by taxi.
    const std::function<bool()> offRunway = [this] { return aircraft.onGround() && passed("exit"); };
    const auto crossed = [this, following] {
        aircraft.enterRunwayPermission = false;
        if (route.backTaxi)
            aircraft.instruction = Instruction::hold_short_of_a_runway;
        taxiOn(following);
    };
    PathPoint& hold =
        queue({.at = crossing.at, .condition = crossing.afterExit || route.backTaxi ? offRunway : onGround()});
    PathPoint& past = queue({.at = crossing.past.value_or(crossing.at),
                             .event = crossed,
                             .condition = crossing.afterExit ? offRunway : onGround()});
    // On a back-taxi route the landing run has already spent the far point, so reaching the hold
    // arms it again for the real crossing. The reference stays valid because adding to the end of
    // a deque does not move its elements.
    hold.event = [this, &past] {
        if (route.backTaxi)
            past.expired = false;
        holdUnlessClearedToCross();
    };
}

void ArrivalPath::update() {
    directActivePoint();
    // The queue also runs empty at parkingQueue, but there the gate is asked for only by the event
    // tested below, so a gate number marks the stand.
    if (activePointHitTest() && pointsArray.empty() && aircraft.gate > 0)
        aircraft.startGateDelayTimer();
    eventPointsHitTest();
    if (aircraft.changingRunways)
        checkForCone();
}

void ArrivalPath::directActivePoint() {
    if (pointsArray.empty())
        return;
    const bool straightOn = queued("final") && breakingOutOfCircle();
    aircraft.headingAssigned = straightOn ? aircraft.heading : directPoint(aircraft.pos, pointsArray.front()->at);
}

bool ArrivalPath::breakingOutOfCircle() {
    constexpr double roomToTurn = 100;
    const PathPoint* target = pointsArray.front();
    if (circling.around != target)
        circling = {.around = target, .lastHeading = aircraft.heading};
    // The remainder takes the short way round, so a change from 350 to 10 counts as 20, not -340.
    // Turns to opposite sides cancel out.
    if (std::abs(circling.turned) < 360)
        circling.turned += std::remainder(aircraft.heading - circling.lastHeading, 360);
    circling.lastHeading = aircraft.heading;
    if (std::abs(circling.turned) < 360)
        return false;
    // After a full circle the aircraft flies straight on until it is 100 away; then the count
    // starts anew and it steers for the point again.
    if (distance(aircraft.pos, target->at) < roomToTurn)
        return true;
    circling.turned = 0;
    return false;
}

void ArrivalPath::checkForCone() {
    const Approach& approach = route.approach;
    const double bearing = directPoint(aircraft.pos, approach.final);
    // With lb, finalLb and final queued, one skip leaves finalLb next and the default two leave
    // final. The inner window wins where both hold, and final itself is not dropped.
    int skips = approach.outer.holds(bearing) ? 1 : 0;
    if (approach.inner.holds(bearing))
        skips = approach.innerSkips;
    for (; skips > 0 && queued("final") && pointsArray.front()->name != "final"; --skips)
        dropHead();
    aircraft.changingRunways = false;
}

void ArrivalPath::touchDown() {
    aircraft.changeFlightPhase(FlightPhase::landing_roll);
    aircraft.hub.setAircraftIndex(aircraft, Depth::low);
    if (route.landing.heading)
        aircraft.snapTo(*route.landing.heading);
}

void ArrivalPath::rollOut() {
    const Landing& landing = route.landing;
    aircraft.speedAssigned = speedRollout;
    if (landing.realigns && landing.heading)
        aircraft.snapTo(*landing.heading);
    aircraft.pos.y = landing.rolloutY.value_or(aircraft.pos.y);
}

void ArrivalPath::leaveRunway() {
    const Landing& landing = route.landing;
    if (landing.exitsAtTaxiSpeed)
        aircraft.rollAt(speedTaxi);
    aircraft.speed = landing.exitSpeed.value_or(aircraft.speed);
    // taxiOn replaces this name if the taxi crosses a runway.
    if (!landing.exitNames.empty())
        aircraft.nextRunway = runwayName(landing.exitNames);
    taxiOn(nextCrossing(route.taxi));
}

void ArrivalPath::taxiOn(std::string_view nextCrossed) {
    if (nextCrossed.empty())
        aircraft.changeFlightPhase(FlightPhase::taxi_in);
    else
        holdShortOf(nextCrossed);
}

std::optional<Path::LandingRun> ArrivalPath::landingRun() const {
    return LandingRun{route.landing.threshold, route.landing.exit};
}

void ArrivalPath::chooseGate(int number) {
    for (const Point at : route.stands.approach)
        queue({.at = at});
    // Gates count from 1, so gate 3 takes the list at index 2; a number without a list throws.
    for (const Point at : route.stands.gates.at(number - 1))
        queue({.at = at});
    aircraft.hub.adjustScore(aircraft, aircraft.pointsForMovement);
}

void ArrivalPath::pathComplete() {
    if (!route.codes.empty())
        aircraft.depRunwayArray = route.codes.at(route.codes.size() == 1 ? 0 : aircraft.gate - 1);
    aircraft.changeFlightPhase(FlightPhase::request_taxi);
}

} // namespace orvane
