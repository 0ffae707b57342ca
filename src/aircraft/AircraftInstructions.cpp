/*
 * Carries out the controller's instructions by changing the aircraft's targets, flight phase and
 * clearance; the movement laws act on these in later ticks. Going around and flying a heading also
 * replace the route with an EmptyPath. Line-up and takeoff clearances are dropped without a
 * readback while heldByGroundStop() is true.
 */
#include "aircraft/Aircraft.h"

#include "aircraft/EmptyPath.h"

namespace orvane {

void Aircraft::slower() {
    if (speedAdjusted == SpeedAdjusted::slow)
        return;
    // From fast, one step down leads back to normal, not straight to slow. The factors 0.8 and
    // 1.25 cancel out, so 200 becomes 160 and then 200 again.
    speedAdjusted = speedAdjusted == SpeedAdjusted::fast ? SpeedAdjusted::normal : SpeedAdjusted::slow;
    scaleSpeed(0.8);
    readBack(Phrase::slow_down);
}

void Aircraft::faster() {
    if (speedAdjusted == SpeedAdjusted::fast)
        return;
    speedAdjusted = speedAdjusted == SpeedAdjusted::slow ? SpeedAdjusted::normal : SpeedAdjusted::fast;
    scaleSpeed(1.25);
    readBack(Phrase::speed_up);
}

void Aircraft::scaleSpeed(double factor) {
    speedAssigned *= factor;
    speed *= factor;
    // Scaled along with the speed, so that the radius of a turn stays the same.
    turnRate *= factor;
}

void Aircraft::goAround() {
    readBack(Phrase::going_around);
    flightPhase = FlightPhase::go_around;
    fly(std::make_unique<EmptyPath>(*this));
    hub.hideRunwayArrow();
    hub.loseEfficiency(1);
}

void Aircraft::flyHeading(double bearing) {
    // As the needle reads it, from -180 to 180; the turn law wraps it.
    headingAssigned = bearing > 180 ? bearing - 360 : bearing;
    fly(std::make_unique<EmptyPath>(*this));
    altitudeAssigned = 400;
    needlePresent = false;
    hub.hideRunwayArrow();
    flightPhase = FlightPhase::vectors;
}

void Aircraft::expediteOffRunway() {
    constexpr double briskRollout = speedRollout * 1.7;
    flightPhase = FlightPhase::expedite_off;
    // With a brisk rollout of 40 * 1.7 = 68, a speed of 40 becomes 56, 50 becomes 68, and 80 jumps
    // to 105 and then slows towards 68. Only the last case changes speedAssigned.
    if (speed <= 45) {
        speed *= 1.4;
    } else if (speed > 60) {
        speed += 25;
        speedAssigned = briskRollout;
    } else {
        speed = briskRollout;
    }
    // altitudeChange() does nothing in this phase, so any height left from the landing would
    // otherwise stay.
    altitude = altitudeAssigned = 0;
    readBack(Phrase::expedite_off);
}

void Aircraft::hold_short() {
    instruction = Instruction::hold_short;
    stopForAtc = StopForAtc::stop;
    readBack(Phrase::hold_short, nextRunway);
}

void Aircraft::line_up() {
    if (heldByGroundStop() || path->backtracking)
        return;
    if (flightPhase != FlightPhase::takeoff_roll) {
        instruction = Instruction::line_up;
        stopForAtc = StopForAtc::go;
        startRolling();
    }
    readBack(Phrase::line_up, nextRunway);
}

void Aircraft::cleared_for_takeoff() {
    if (heldByGroundStop())
        return;
    instruction = Instruction::cleared_for_takeoff;
    stopForAtc = StopForAtc::takeoff;
    // During the pushback the clearance is only stored, since startRolling() would set a forward
    // taxi speed as the target.
    if (!path->backtracking)
        startRolling();
    readBack(Phrase::cleared_for_takeoff, nextRunway);
}

void Aircraft::cleared_immediate_takeoff() {
    if (heldByGroundStop())
        return;
    immediateTakeoff = true;
    instruction = Instruction::cleared_for_takeoff;
    stopForAtc = StopForAtc::takeoff;
    // At 26 - 1 = 25 it moves faster than a taxiing aircraft, but still gives way to others
    // instead of colliding.
    rollAt(conflictSpeed - 1);
    readBack(Phrase::cleared_immediate_takeoff, nextRunway);
}

void Aircraft::hold_short_of_a_runway() {
    enterRunwayPermission = false;
    instruction = Instruction::hold_short_of_a_runway;
    changeFlightPhase(FlightPhase::hold_short_of_next_runway);
    readBack(Phrase::hold_short, nextRunway);
}

void Aircraft::cross_a_runway() {
    enterRunwayPermission = true;
    instruction = Instruction::cross_a_runway;
    changeFlightPhase(FlightPhase::will_cross_next_runway);
    startRolling();
    readBack(Phrase::cross, nextRunway);
}

void Aircraft::startRolling() {
    // A standing aircraft gets 20 * 0.33 = 6.6 at once, and speedChange() brings it up to 20.
    if (speed == 0)
        speed = speedTaxi * 0.33;
    speedAssigned = speedTaxi;
}

bool Aircraft::heldByGroundStop() const {
    return flightPhase == FlightPhase::taxi_out && hub.takeoffsDisabled();
}

} // namespace orvane
