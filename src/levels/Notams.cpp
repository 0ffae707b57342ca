/*
 * Steps an airport's script of bans forward by the count of aircraft moved, with a popup at each
 * step. A step needs an exact match on the count, so play() must see every count once: a skipped
 * one loses its step. The closure and the ground stop share `closed`, while noise abatement has
 * `quiet`. Both checks fine only once the grace of their ban is over, whereas the ground stop's
 * flag acts at once.
 */
#include "levels/Notams.h"

#include "aircraft/Tools.h"
#include "general/Game.h"
#include "paths/ArrivalPath.h"
#include "platform/base/Lettering.h"

#include <algorithm>

namespace orvane {
namespace {

using Spots = std::vector<Point>;

// Along the whole of the longest landing run on that runway.
Spots alongRunway(const Airport& airport, std::string_view runway) {
    Point from;
    Point to;
    for (const ArrivalRoute* route : airport.arrivals) {
        const Landing& run = route->landing;
        if (route->runway == runway && distance(run.threshold, run.exit) > distance(from, to)) {
            from = run.threshold;
            to = run.exit;
        }
    }
    Spots spots;
    // Shares of the way from threshold to exit: on a run from x = 100 to x = 1100 the spots are at
    // 250, 600 and 950.
    for (const double share : {0.15, 0.5, 0.85})
        spots.push_back(from + (to - from) * share);
    return spots;
}

// A little way into the take-off run of each of those runways, or of every runway.
Spots atTakeoffPoints(const Airport& airport, const std::vector<std::string_view>& runways = {}) {
    // emplace() leaves an existing entry alone, so a runway with several departure routes gets one
    // spot, from the first of them. With accelerate at x = 0 and rotate at x = 400 that is x =
    // 100.
    std::map<std::string_view, Point> places;
    for (const DepartureRoute* route : airport.departures) {
        const Takeoff& run = route->takeoff;
        if (runways.empty() || std::ranges::count(runways, route->runway) > 0)
            places.emplace(route->runway, run.accelerate + (run.rotate - run.accelerate) * 0.25);
    }
    Spots spots;
    for (const auto& [runway, at] : places)
        spots.push_back(at);
    return spots;
}

std::string notam(std::string_view runway, std::string_view news) {
    return "NOTAM:\n*** Runway " + std::string(runway) + " ***\n" + std::string(news);
}

} // namespace

Notams::Notams(Game& game)
    : game(game), closed(game.platform, game.playfield.markers, "ClosureMarker"),
      quiet(game.platform, game.playfield.markers, "NoiseMarker") {}

void Notams::play(int planesMoved) {
    const Script& script = game.airfield().script;
    if (script.closure)
        playClosure(*script.closure, planesMoved);
    if (script.noiseAbatement)
        playNoiseAbatement(*script.noiseAbatement, planesMoved);
    if (script.groundStop)
        playGroundStop(planesMoved);
}

// The warning comes at 25 movements, the closure at 27 and the reopening at 47.
void Notams::playClosure(const Script::Closure& script, int planesMoved) {
    const std::string runway(script.runway);
    if (planesMoved == closeRunway - warningLead) {
        say("Runway " + runway + " will close shortly for " + std::string(script.reason) + ".");
    } else if (planesMoved == closeRunway) {
        say("NOTAM:\n***  Runway " + runway + "  ***\nCLOSING FOR " + upperCase(script.reason) + "!");
        closed.announce(alongRunway(game.airfield(), runway));
        // Arrivals are rerouted at the announcement already, while closure() stays null until the
        // grace is over.
        divert(script);
    } else if (planesMoved == openRunway) {
        say(notam(runway, "AVAILABLE FOR USE"));
        closed.lift();
    }
}

void Notams::playNoiseAbatement(const Script::NoiseAbatement& script, int planesMoved) {
    if (planesMoved == noiseAbatement - warningLead) {
        say("Runway " + std::string(script.announcedAs) + " departure restrictions about to take effect");
    } else if (planesMoved == noiseAbatement) {
        say(notam(script.announcedAs, "DEPARTURES NOT PERMITTED\nDUE NOISE ABATEMENT"));
        quiet.announce(atTakeoffPoints(game.airfield(), script.runways));
    } else if (planesMoved == noiseAbatementCancelled) {
        say(notam(script.cancelledAs, "NOISE ABATEMENT CANCELLED"));
        quiet.lift();
    }
}

// The same message shows at 25 and at 27. Takeoffs are disabled from 27, without waiting for the
// grace, until 35.
void Notams::playGroundStop(int planesMoved) {
    if (planesMoved == closeRunway - warningLead || planesMoved == closeRunway)
        say("Ground Stop in effect!  No takeoffs allowed until further notice!");
    if (planesMoved == closeRunway) {
        closed.announce(atTakeoffPoints(game.airfield()));
        groundStop = true;
    } else if (planesMoved == groundStopCancelled) {
        say("Ground Stop cancelled.  Takeoffs are now permitted.");
        closed.lift();
        groundStop = false;
    }
}

void Notams::divert(const Script::Closure& script) {
    if (!script.diversion)
        return;
    for (Aircraft* aircraft : game.fleet.inPlay()) {
        // The cast gives null for an aircraft on another kind of path, which is left alone. So is
        // one at an altitude of 100 or less, which keeps its landing.
        const auto* path = dynamic_cast<const ArrivalPath*>(aircraft->path.get());
        if (path && path->route.runway == script.runway && aircraft->altitude > 100)
            ArrivalPath::begin(*aircraft, *script.diversion);
    }
}

// Lifting also cancels a grace that is still running, so a ban announced before the reset can't
// come into force after it.
void Notams::reset() {
    closed.lift();
    quiet.lift();
    groundStop = false;
}

const Script::Closure* Notams::closure() const {
    const auto& script = game.airfield().script.closure;
    // A ground stop puts `closed` in force too, so the script must have a closure as well.
    return script && closed.inForce() ? &*script : nullptr;
}

void Notams::checkForClosure(const Aircraft& aircraft) {
    const Script::Closure* script = closure();
    if (script && script->fined && designator(aircraft.activeRunway) == script->runway)
        fine(aircraft, "Runway " + std::string(script->runway));
}

void Notams::checkForNoiseAbatement(const Aircraft& aircraft) {
    const auto& script = game.airfield().script.noiseAbatement;
    // With an empty finedAs the ban is announced and marked, but nobody is fined.
    if (script && quiet.inForce() && !script->finedAs.empty() &&
        std::ranges::count(script->runways, designator(aircraft.activeRunway)) > 0)
        fine(aircraft, std::string(script->finedAs) + " for takeoffs");
}

// Nothing here remembers a fine, so each call adjusts the score and shows the message again.
void Notams::fine(const Aircraft& aircraft, const std::string& what) {
    game.scoring.adjustScore(aircraft, penaltyPoints);
    say("You are not permitted to use " + what + ".");
}

void Notams::say(const std::string& message) {
    game.messages.openPopup(message);
}

} // namespace orvane
