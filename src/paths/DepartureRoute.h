#pragma once

#include "aircraft/FlightState.h"
#include "paths/Taxiway.h"

namespace orvane {

// An apron as departures leave it: for each gate the point to back out to, then any corners of its own.
struct StandExits {
    Apron apron;
    std::vector<Taxiway> gates; // none on a route that is joined in mid-taxi
    Taxiway landmarks;          // corners that remember being passed from any gate, steered for or not
};

// From the hold line to the edge of the screen.
struct Takeoff {
    struct Turn {
        Point at;
        double heading;
        bool steeredFor = true;
    };

    Point holdShortLine;
    Point pastHoldLine;
    bool holdLineSteeredFor = true; // otherwise its two points are only passed on the way
    std::optional<Point> turnToLineUp;
    Point stopAtLineUp;
    Point accelerate;
    std::optional<double> rollHeading; // taken at once at `accelerate`
    std::optional<double> rollY;       // where the aircraft is put on this line too
    Point rotate;
    std::optional<double> climbHeading; // taken at once at `rotate`
    std::optional<Turn> departureTurn;
};

// The chart of one way out, from a gate to the climb. DeparturePath flies it.
// A route that crosses a runway starts holding short of that; any other starts taxiing out.
struct DepartureRoute {
    std::string_view name;
    std::string_view runway;
    // Where they differ from that rule: the instruction on joining the route, and the one given with the pushback.
    std::optional<Instruction> instruction;
    bool keepsInstruction = false;
    std::optional<Instruction> pushbackInstruction;
    Instruction instructionAfterCrossings = Instruction::hold_short;
    // Taxis out during the pushback, and holds short of its first crossing only after that.
    bool holdsShortAfterPushback = false;
    // Takes its first phase without rebuilding an open panel, and withdraws any leave to enter a runway.
    bool joinsQuietly = false;
    StandExits stands;
    Taxiway taxi;
    Takeoff takeoff;
};

} // namespace orvane
