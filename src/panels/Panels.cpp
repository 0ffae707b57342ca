/*
 * Keeps at most one instruction panel open and turns key presses into instructions for its
 * aircraft. A new panel goes through open, which closes the old one, places the new one, has its
 * kind fill it in and then fits the glass. The glass edge is chosen in openPanel and kept, so a
 * rebuilt or swapped panel uses the same one.
 */
#include "panels/Panels.h"

#include "general/Game.h"
#include "general/Overlays.h"

#include <algorithm>

namespace orvane {
namespace {

using enum FlightPhase;

const PanelKind& kindFor(const Aircraft& aircraft) {
    // In the order of FlightPhase.
    constexpr std::array kinds{&Panel_inbound,      &Panel_final_approach, &Panel_landing_roll,   &Panel_expedite_off,
                               &Panel_taxi_short,   &Panel_taxi_short,     &Panel_taxi_in,        &Panel_loading,
                               &Panel_request_taxi, &Panel_taxi_out,       &Panel_past_hold_line, &Panel_takeoff,
                               &Panel_climbout,     &Panel_vectors,        &Panel_go_around};
    if (aircraft.flightPhase == vectors && aircraft.arrivalOrDeparture == Movement::departure)
        return Panel_climbout;
    return *kinds.at(static_cast<std::size_t>(aircraft.flightPhase));
}

// The panel's centre along one axis: beside the aircraft on the side of the nearer edge, but inside the screen.
double beside(double aircraft, double middle, double halfSize, double screenSize) {
    // With a half size of 200 on a 1080 screen, an aircraft at 600 gets 825, one at 900 would get
    // 1125 and is held at 870, and one at 100 is held at 210.
    const double centre = aircraft > middle ? aircraft + 25 + halfSize : aircraft - 25 - halfSize;
    if (centre < halfSize)
        return halfSize + 10;
    return centre > screenSize - halfSize ? screenSize - halfSize - 10 : centre;
}

// A short panel keeps close to its aircraft, or out of its way where the screen's edge has pushed it over it.
PanelSuper::Edge edgeFor(Point aircraftFromCentre) {
    const bool covered = std::abs(aircraftFromCentre.x) < 180 && std::abs(aircraftFromCentre.y) < 150;
    const bool above = aircraftFromCentre.y < 0;
    // An aircraft 81 below the centre and 225 to its left is not covered, so the glass keeps to
    // the bottom, near it; at 30 to the right it is covered, and the glass keeps to the top.
    return above == covered ? PanelSuper::Edge::bottom : PanelSuper::Edge::top;
}

struct KeyCommand {
    int key;
    int keypadKey;
    // A command for one phase leaves the second entry empty, which no aircraft's phase equals.
    std::array<std::optional<FlightPhase>, 2> phases;
    void (Aircraft::*instruction)();
};

constexpr std::array<KeyCommand, 9> keyCommands{{
    {'1', 97, {inbound, final_approach}, &Aircraft::slower},
    {'2', 98, {inbound, final_approach}, &Aircraft::faster},
    {'3', 99, {landing_roll}, &Aircraft::expediteOffRunway},
    {'4', 100, {inbound, final_approach}, &Aircraft::goAround},
    {'Q', 101, {taxi_out}, &Aircraft::line_up},
    {'W', 102, {taxi_out, past_hold_line}, &Aircraft::cleared_for_takeoff},
    {'E', 103, {taxi_out, past_hold_line}, &Aircraft::cleared_immediate_takeoff},
    {'R', 104, {hold_short_of_next_runway}, &Aircraft::cross_a_runway},
    {'T', 105, {will_cross_next_runway}, &Aircraft::hold_short_of_a_runway},
}};

} // namespace

void Panels::openPanel(Aircraft& aircraft) {
    const Point at = aircraft.body.position;
    const Point place{beside(at.x, 540, 200, 1080), beside(at.y, 340, 150, 679)};
    glassEdge = edgeFor(at - place);
    open(kindFor(aircraft), aircraft, place);
}

void Panels::refreshPanel(Aircraft& aircraft) {
    if (isOpenFor(aircraft))
        open(kindFor(aircraft), aircraft, panel->position);
}

void Panels::swapToRunwayChangePanel() {
    // Needs an open panel, whose aircraft and position are read before open closes it.
    open(Panel_runway_change, panel->aircraft, panel->position);
}

void Panels::open(const PanelKind& kind, Aircraft& aircraft, Point place) {
    closePanel();
    panel = &game.add<Opened<PanelSuper>>(game, aircraft, kind.drawing);
    panel->position = place;
    kind.fill(*panel);
    panel->fitGlass(glassEdge);
    game.sounds.playEffect("Click");
}

void Panels::closePanel() {
    if (!panel)
        return;
    // The pointer is cleared before remove runs, so nothing called from there finds the old panel
    // still open.
    std::exchange(panel, nullptr)->remove();
    game.hideRunwayArrow();
    game.sounds.playEffect("Click");
}

void Panels::keyDownHandler(int keyCode) {
    if (!panel || panel->aircraft.path->backtracking)
        return;
    const PanelSuper& pressedOn = *panel;
    Aircraft& aircraft = pressedOn.aircraft;
    for (const KeyCommand& command : keyCommands)
        if ((keyCode == command.key || keyCode == command.keypadKey) &&
            std::ranges::count(command.phases, std::optional(aircraft.flightPhase)) > 0)
            std::invoke(command.instruction, aircraft);
    // Once past the test at the top, a key closes the panel even if it matched no command. The
    // panel's own action comes last, so a panel it opens is not closed again.
    closePanel();
    if (const auto own = pressedOn.keys.find(keyCode); own != pressedOn.keys.end())
        own->second();
}

} // namespace orvane
