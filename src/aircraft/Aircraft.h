#pragma once

#include "aircraft/Datatag.h"
#include "aircraft/Flight.h"
#include "aircraft/Hub.h"
#include "aircraft/Path.h"

#include <memory>

namespace orvane {

class Fleet;

// One airplane of the fleet. It keeps its callsign and its pilot, and serves one flight after another.
class Aircraft : public Flight {
public:
    Aircraft(Fleet& fleet, int arrayPos);

    // Life cycle (Aircraft.cpp)
    void activate(const AircraftType& newType, Point position, double newHeading);
    void fly(std::unique_ptr<Path> route);
    void changeFlightPhase(FlightPhase phase);
    void startGateDelayTimer();
    void pushBack();
    void crash();
    void explosionComplete();
    void leaveAirspace();
    void recycle();

    // The laws of motion (AircraftLaws.cpp)
    void motion(); // every frame
    void update(); // every fourth frame
    void stop();
    void rollAt(double newSpeed);
    void snapTo(double newHeading);
    void giveWayTo(const Aircraft& other);
    void resumeAfterGivingWay();

    // The controller's instructions (AircraftInstructions.cpp)
    void slower();
    void faster();
    void goAround();
    void flyHeading(double bearing);
    void expediteOffRunway();
    void hold_short();
    void line_up();
    void cleared_for_takeoff();
    void cleared_immediate_takeoff();
    void hold_short_of_a_runway();
    void cross_a_runway();
    void readBack(Phrase phrase, std::string_view runway = {}) const { hub.readBack(*this, phrase, runway); }

    [[nodiscard]] bool givingWay() const { return stopForTraffic != nullptr; }
    [[nodiscard]] bool turning() const;
    [[nodiscard]] bool onGround() const { return altitude == 0; }

    Fleet& fleet;
    Hub& hub;
    const int arrayPos;
    const int voice;
    const std::string callsign;
    // Counts this aircraft's flights, to tell one from the next.
    int flightNumber = 0;
    std::unique_ptr<Path> path; // every active aircraft has one
    Datatag datatag;

private:
    void gateDelayTimerComplete();
    void headingChange();
    void bank(bool right);
    void unbank();
    void altitudeChange();
    void speedChange();
    void scaleSpeed(double factor);
    void startRolling();
    [[nodiscard]] bool heldByGroundStop() const;

    Timer gateDelayTimer;
};

} // namespace orvane
