/*
 * Fills the panels of aircraft taxiing to a crossing or a departure runway, or already past the
 * hold line. Each offers the clearances that differ from the one in force, and the first two may
 * also offer a swap to another runway. What is on offer is worked out when the panel is filled,
 * and for swaps again at the click.
 */
#include "panels/PanelKinds.h"

#include "general/Game.h"

namespace orvane {
namespace {

// Names the aircraft, and a departure's runway. False during the pushback, when no clearance can be given.
bool introduce(PanelSuper& panel) {
    const Aircraft& aircraft = panel.aircraft;
    if (aircraft.path->backtracking) {
        panel.setStatus("AIRCRAFT IS PUSHING BACK");
        panel.setAircraftLine("");
        return false;
    }
    const bool departs = aircraft.arrivalOrDeparture == Movement::departure;
    panel.setAircraftLine(std::string(aircraft.type->name) + " " + aircraft.callsign +
                          (departs ? ": " + aircraft.activeRunway + " DEPARTURE" : ""));
    return true;
}

// Asked again at the click, since the aircraft may have rolled on or the runway closed meanwhile.
const RunwaySwap* swapOnOffer(const PanelSuper& panel, std::span<const RunwaySwap> swaps) {
    // Passes on whether a closure is in force, which is not yet so during its grace.
    return offeredSwap(swaps, panel.aircraft, panel.game.notams.closure() != nullptr);
}

std::string labelOf(const RunwaySwap& swap) {
    return "USE " + std::string(swap.to->runway);
}

Clip& offerCrossing(PanelSuper& panel) {
    // With a single runway the same two instructions are worded as backtracking along it.
    const bool backtrack = panel.game.airfield().singleRunway;
    if (panel.aircraft.instruction == Instruction::hold_short_of_a_runway) {
        panel.setStatus("HOLDING SHORT " + panel.aircraft.nextRunway);
        return panel.offer(1, backtrack ? "BACKTRACK" : "CROSS RUNWAY", &Aircraft::cross_a_runway, "R");
    }
    panel.setStatus("CROSSING " + panel.aircraft.nextRunway);
    return panel.offer(2, backtrack ? "HOLD SHORT" : "DON'T CROSS", &Aircraft::hold_short_of_a_runway, "T");
}

void fillTaxiShort(PanelSuper& panel) {
    if (!introduce(panel))
        return;
    const std::span<const RunwaySwap> swaps = panel.game.airfield().crossingSwaps;
    const RunwaySwap* offered = swapOnOffer(panel, swaps);
    // Two buttons stand at -53 and 44; the crossing button alone goes to 5, near the middle
    // between them.
    offerCrossing(panel).position.y = offered ? -53 : 5;
    if (!offered)
        return;
    // If no swap is on offer any more, the click does nothing.
    const auto swapIfStillOpen = [&panel, swaps] {
        if (const RunwaySwap* swap = swapOnOffer(panel, swaps))
            swap->perform(panel.aircraft);
    };
    panel.offer(3, labelOf(*offered), swapIfStillOpen).position.y = 44;
}

Clip& offerSwapOrImmediateTakeoff(PanelSuper& panel) {
    const std::span<const RunwaySwap> swaps = panel.game.airfield().taxiSwaps;
    // Both labels share this handler, which decides at the click: a swap if one is on offer,
    // otherwise the immediate takeoff. The key E comes only with the takeoff label.
    const auto swapOrGo = [&panel, swaps] {
        if (const RunwaySwap* swap = swapOnOffer(panel, swaps))
            swap->perform(panel.aircraft);
        else
            panel.aircraft.cleared_immediate_takeoff();
    };
    if (const RunwaySwap* offered = swapOnOffer(panel, swaps))
        return panel.offer(3, labelOf(*offered), swapOrGo);
    return panel.offer(3, "IMMEDIATE TAKEOFF", swapOrGo, "E");
}

void fillTaxiOut(PanelSuper& panel) {
    if (!introduce(panel))
        return;
    constexpr std::array headers{"WILL HOLD SHORT ", "WILL LINE UP ", "CLEARED TAKEOFF "}; // in the order of StopForAtc
    const StopForAtc inForce = panel.aircraft.stopForAtc;
    panel.setStatus(headers.at(static_cast<std::size_t>(inForce)) + panel.aircraft.nextRunway);

    double y = -75;
    // exchange() hands out the current height and moves on by 80, so the buttons close up
    // whichever is left out. When holding short, LINE UP is at -75, TAKE OFF at 5 and the third
    // button at 85.
    const auto stack = [&y](Clip& button) { button.position = {-146, std::exchange(y, y + 80)}; };
    // Here `go` is the clearance to line up, as its place in `headers` shows, so that button would
    // change nothing.
    if (inForce != StopForAtc::go)
        stack(panel.offer(1, "LINE UP", &Aircraft::line_up, "Q"));
    if (inForce != StopForAtc::takeoff)
        stack(panel.offer(2, "TAKE OFF", &Aircraft::cleared_for_takeoff, "W"));
    stack(offerSwapOrImmediateTakeoff(panel));
    if (inForce != StopForAtc::stop)
        stack(panel.offer(4, "HOLD SHORT", &Aircraft::hold_short));
}

// Holding short is no longer offered here. The clearance in force is shown without an action, and
// any clearance other than takeoff is treated as lining up.
void fillPastHoldLine(PanelSuper& panel) {
    if (panel.aircraft.stopForAtc == StopForAtc::takeoff) {
        panel.setStatus("CLEARED TAKEOFF " + panel.aircraft.nextRunway);
        panel.offer(1, "LINE UP", &Aircraft::line_up);
        panel.show(2, "TAKE OFF");
    } else {
        panel.setStatus("WILL LINE UP " + panel.aircraft.nextRunway);
        panel.show(1, "LINE UP");
        panel.offer(2, "TAKE OFF", &Aircraft::cleared_for_takeoff, "W");
    }
    panel.offer(3, "IMMEDIATE TAKEOFF", &Aircraft::cleared_immediate_takeoff, "E");
}

} // namespace

const PanelKind Panel_taxi_short{"Panel_taxi_short", fillTaxiShort};
const PanelKind Panel_taxi_out{"Panel_taxi_out", fillTaxiOut};
const PanelKind Panel_past_hold_line{"Panel_past_hold_line", fillPastHoldLine};

} // namespace orvane
