/*
 * Releases arrivals on a repeating timer. Each tick reads one character of a traffic pattern, and
 * a "1" picks an entry and an aircraft type and puts a free aircraft into play. Levels also takes
 * the timer being set as the sign that a mode has been chosen.
 */
#include "levels/ChoosePath.h"

#include "general/Game.h"

namespace orvane {
namespace {

// Better work brings denser traffic: 59.9 still gives trafficRate8, while 60 gives trafficRate11
// and 80 gives trafficRate14.
TrafficRate rateByEfficiency(double efficiency) {
    if (efficiency < 30)
        return trafficRate6;
    if (efficiency < 60)
        return trafficRate8;
    return efficiency < 80 ? trafficRate11 : trafficRate14;
}

// Traffic is at its densest until the first movement, drops to trafficRate6 for 1 to 10, then
// climbs at 11, 31 and 51.
TrafficRate rateByMovements(int planesMoved) {
    if (planesMoved < 1 || planesMoved >= 51)
        return trafficRate14;
    if (planesMoved < 11)
        return trafficRate6;
    return planesMoved < 31 ? trafficRate8 : trafficRate11;
}

TrafficRate currentRate(const ModeChoice& choice, const Shift& shift) {
    if (!choice.trafficRate.empty())
        return choice.trafficRate;
    return choice.gameMode == GameMode::timeTrial ? rateByEfficiency(shift.efficiency)
                                                  : rateByMovements(shift.planesMoved);
}

} // namespace

ChoosePath::ChoosePath(Game& game) : aircraftTimer(game.platform.clock), game(game) {}

void ChoosePath::start(const ModeChoice& choice) {
    const Airport& airport = game.airfield();
    const double stretch = choice.gameMode == GameMode::move100 ? airport.move100Stretch : 1;
    // The timer keeps a reference to the choice, so the choice must outlive it, as the constants
    // in Modes.h do.
    aircraftTimer.every(choice.delay * airport.busyness * stretch, [this, &choice] { queueAnAirplane(choice); });
}

void ChoosePath::queueAnAirplane(const ModeChoice& choice) {
    const TrafficRate rate = currentRate(choice, game.shift);
    const bool due = rate[trafficRateCounter] == '1';
    // The rate may change between ticks while the counter runs on. That works because the patterns
    // are all 14 long, so the counter stays within 0 to 13 for each of them.
    trafficRateCounter = (trafficRateCounter + 1) % rate.size();
    if (!due)
        return;
    const Entry& entry = rollEntry();
    arrival(entry, game.platform.random.pick(aircraftTypes(entry.types)));
}

const Entry& ChoosePath::rollEntry() {
    const Script::Closure* closure = game.notams.closure();
    // Rolls again until the entry avoids the closed runway, so the airport needs an entry for some
    // other runway while arrivals are stopped.
    while (true) {
        const Entry& entry = game.platform.random.pick(game.airfield().entries);
        if (!closure || !closure->stopsArrivals || closure->runway != entry.route->runway)
            return entry;
    }
}

Aircraft* ChoosePath::arrival(const Entry& entry, const AircraftType& type) {
    game.endTheLevel = false;
    Aircraft* aircraft = game.fleet.firstFree();
    if (aircraft) {
        entry.release(*aircraft, type);
        game.setAircraftIndex(*aircraft, Depth::high);
        game.playfield.bringToTop(game.infoBar);
        game.arrivalEntered();
    }
    game.showAircraft();
    return aircraft;
}

} // namespace orvane
