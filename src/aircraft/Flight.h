#pragma once

#include "aircraft/AircraftType.h"
#include "aircraft/FlightState.h"
#include "platform/base/Geometry.h"

#include <string>
#include <vector>

namespace orvane {

class Aircraft;

// How an aircraft's picture lies. It follows the heading only while the aircraft turns.
struct Body {
    static constexpr int fullBank = 21;

    Point position;
    double rotation = 360;
    int bankFrame = 1;
    bool mirrored = false; // the frames bank to the right
};

enum class LoadingBar { none, filling, ready };

// Everything about an aircraft that lasts for one visit to the airport and starts afresh with the next.
// Headings are degrees from 1 to 360, clockwise with 360 up. An altitude or a speed of exactly 0 is on the ground or
// standing.
struct Flight {
    bool active = false;
    const AircraftType* type = aircraftTypes().data();

    Point pos;
    double heading = 360;
    double headingAssigned = 360;
    double turnRate = 2;
    double speed = 160;
    double speedAssigned = 160;
    double altitude = 500;
    double altitudeAssigned = 500;

    Movement arrivalOrDeparture = Movement::arrival;
    FlightPhase flightPhase = FlightPhase::inbound;
    Instruction instruction = Instruction::hold_short;
    StopForAtc stopForAtc = StopForAtc::stop;
    SpeedAdjusted speedAdjusted = SpeedAdjusted::normal;
    bool enterRunwayPermission = false;
    bool immediateTakeoff = false;
    bool changingRunways = false; // the arrival route is to look for a short cut
    std::string activeRunway;     // the runway to land on or depart from
    std::string nextRunway;       // the next one to land on, cross or hold short of
    std::vector<std::string_view> depRunwayArray;
    int gate = 0;
    int pointsForMovement = 500;

    const Aircraft* stopForTraffic = nullptr;
    double headingAssignedBeforeGivingWay = 360;
    bool taxiAnyway = false;
    bool exploding = false;
    bool onScreen = false;          // has been inside the playfield on a vector since it was last turned back
    bool vectoredOffScreen = false; // has been turned back and is not inside the playfield yet

    Body body;
    LoadingBar loadingBar = LoadingBar::none;
    bool needlePresent = false;
    bool landingSoundMade = false;
};

} // namespace orvane
