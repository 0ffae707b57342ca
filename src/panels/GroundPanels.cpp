/*
 * Fills the panels of aircraft that are landing, taxiing in, loading, asking to taxi or taking
 * off. Most show just a status line; the rest add buttons that act directly on the aircraft.
 */
#include "panels/PanelKinds.h"

#include "general/Game.h"

namespace orvane {
namespace {

void fillLandingRoll(PanelSuper& panel) {
    panel.setStatus("LANDING " + panel.aircraft.nextRunway);
    panel.offer(2, "EXPEDITE OFF", &Aircraft::expediteOffRunway, "3");
}

void fillTaxiIn(PanelSuper& panel) {
    panel.setStatus("");
    // The button exists only if the aircraft was giving way when the panel was filled.
    if (panel.aircraft.givingWay())
        panel.offer(1, "TRAFFIC JAM?", [&panel] { panel.aircraft.taxiAnyway = true; });
}

void fillRequestTaxi(PanelSuper& panel) {
    panel.setStatus("SELECT A DEPARTURE RUNWAY");
    for (const auto& choice : panel.game.airfield().departureButtons.offeredTo(panel.aircraft)) {
        // The choice is copied into the handler, which runs long after the loop variable is gone.
        Clip& button = panel.offer(choice.number, choice.label, [&panel, choice] { choice.take(panel.aircraft); });
        button.position.x += choice.shiftRight;
    }
}

} // namespace

const PanelKind Panel_landing_roll{"Panel_landing_roll", fillLandingRoll};
const PanelKind Panel_expedite_off{"Panel_expedite_off",
                                   [](PanelSuper& panel) { panel.setStatus("EXPEDITING OFF RUNWAY"); }};
const PanelKind Panel_taxi_in{"Panel_taxi_in", fillTaxiIn};
const PanelKind Panel_loading{"Panel_loading", [](PanelSuper& panel) { panel.setStatus("LOADING AIRCRAFT"); }};
const PanelKind Panel_request_taxi{"Panel_request_taxi", fillRequestTaxi};
const PanelKind Panel_takeoff{"Panel_takeoff", [](PanelSuper& panel) { panel.setStatus("ON TAKEOFF ROLL"); }};

} // namespace orvane
