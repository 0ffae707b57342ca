/*
 * Checks a running game for states that must never occur: gates and queues first, then each
 * aircraft in play, then the efficiency. It stops at the first broken rule and returns a text to
 * show in the failure.
 */
#pragma once

#include "driver/Session.h"

#include <algorithm>

namespace orvane {

// What must hold at every moment of every game. Returns the first thing that does not, or nothing.
inline std::string brokenRule(Game& game) {
    // Counts the gates and queue places that each aircraft has over all aprons. One that holds a
    // gate and also waits in a queue comes to 2 and breaks the rule below.
    std::map<const Aircraft*, int> places;
    for (const GateManager::ApronState& apron : game.fleet.gates.aprons()) {
        for (const GateManager::Gate& gate : apron.gates) {
            if (gate.holder)
                ++places[gate.holder];
            else if (!gate.blocked && !apron.waiting.empty())
                return "an aircraft waits although a gate is free";
        }
        for (const Aircraft* waiting : apron.waiting)
            ++places[waiting];
    }
    for (const auto& [aircraft, count] : places)
        if (!aircraft->active || count > 1)
            return "a gate or a queue holds an aircraft that is out of play or has another place";

    constexpr Box world{-700, -700, 1800, 1500};
    for (const Aircraft* aircraft : game.fleet.inPlay()) {
        const std::string_view route = aircraft->path->name();
        const Point at = aircraft->pos;
        // Aircraft climbing out or exploding are left out, so they get the wider box.
        const bool taxiing =
            aircraft->onGround() && aircraft->flightPhase != FlightPhase::climbout && !aircraft->exploding;
        // One value that is not a number spoils the whole sum, so a single test covers all four.
        if (std::isnan(at.x + at.y + aircraft->heading + aircraft->altitude))
            return "a position is not a number";
        if (!(taxiing ? Box{-20, -20, 1100, 724} : world).contains(at))
            return "an aircraft is lost on " + std::string(route.empty() ? "no route" : route) + " in " +
                   std::string(word(aircraft->flightPhase));
        if (aircraft->givingWay() && !aircraft->stopForTraffic->active)
            return "an aircraft gives way to one that has gone";
    }
    return game.shift.efficiency >= 0 && game.shift.efficiency <= 100 ? "" : "the efficiency is out of range";
}

} // namespace orvane
