#include "driver/Autopilot.h"

#include "aircraft/Tools.h"
#include "driver/Session.h"

#include <algorithm>

namespace orvane {
namespace {

// One departure at a time, and none while an arrival heads for its gate: three that meet can lock each other for good.
bool apronIsClear(Game& game, const Aircraft& parked) {
    return std::ranges::none_of(game.fleet.inPlay(), [&](const Aircraft* other) {
        const FlightPhase phase = other->flightPhase;
        const bool taxis = phase == FlightPhase::taxi_out || phase == FlightPhase::hold_short_of_next_runway ||
                           phase == FlightPhase::taxi_in;
        return other->gate > 0 && taxis && !other->givingWay() && distance(other->pos, parked.pos) < 110;
    });
}

// Somebody is about to land on the runway ahead, or is running along it.
bool runwayIsBusy(Game& game, const Aircraft& holding) {
    return std::ranges::any_of(game.fleet.inPlay(), [&](const Aircraft* other) {
        const bool uses =
            game.airfield().singleRunway || designator(other->activeRunway) == designator(holding.nextRunway);
        return uses && other->speed > conflictSpeed && other->altitude < 400 &&
               other->flightPhase != FlightPhase::climbout;
    });
}

// The button that the aircraft is waiting for, or 0.
int buttonWanted(Game& game, const Aircraft& aircraft) {
    const bool held = aircraft.speedAssigned == 0 && !aircraft.exploding;
    switch (aircraft.flightPhase) {
    case FlightPhase::request_taxi:
        if (!apronIsClear(game, aircraft))
            return 0;
        return game.platform.random.pick(game.airfield().departureButtons.offeredTo(aircraft)).number;
    case FlightPhase::hold_short_of_next_runway:
        return held && !runwayIsBusy(game, aircraft) ? 1 : 0;
    case FlightPhase::taxi_out:
        return held && !game.takeoffsDisabled() && !runwayIsBusy(game, aircraft) ? 2 : 0;
    case FlightPhase::past_hold_line:
        return held ? 2 : 0;
    case FlightPhase::go_around:
    case FlightPhase::vectors:
        return aircraft.arrivalOrDeparture == Movement::arrival ? 1 : 0;
    case FlightPhase::taxi_in: {
        const bool jammed = aircraft.givingWay() && aircraft.stopForTraffic->givingWay();
        return jammed && game.platform.random.unit() < 0.01 ? 1 : 0;
    }
    default:
        return 0;
    }
}

} // namespace

void giveClearances(Session& session) {
    Game& game = session.game;
    for (const Aircraft* aircraft : game.fleet.inPlay()) {
        const int button = game.paused() ? 0 : buttonWanted(game, *aircraft);
        if (button == 0)
            continue;
        session.select(aircraft->arrayPos);
        // The go-around panel leads on to a second one.
        const std::string name = "button_" + std::to_string(button);
        for (int panel = 0; panel < 2 && session.offers(name); ++panel)
            session.click(name);
        game.panels.closePanel();
    }
}

} // namespace orvane
