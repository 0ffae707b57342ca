/*
 * Fills the panels of aircraft in the air with a status line and buttons for runways and speeds.
 * The fill functions share offerRunways() and offerSpeeds(), and the kind of panel decides which
 * routes, keys and limits apply. A click on a runway leads to chooseRunway(), which puts the
 * aircraft on a new arrival path.
 */
#include "panels/PanelKinds.h"

#include "general/Game.h"
#include "paths/ArrivalPath.h"

namespace orvane {
namespace {

constexpr double lowestRunwayChange = 150; // on final approach
constexpr std::array runwayKeys{"Q", "W", "A", "S"};

void chooseRunway(PanelSuper& panel, const LandingButton& button, LandingPanel kind) {
    Aircraft& aircraft = panel.aircraft;
    // Tested at the click, because the aircraft may have descended since the panel was filled. At
    // 150 the change still goes through, at 149 the click does nothing.
    if (kind == LandingPanel::final_approach && aircraft.altitude < lowestRunwayChange)
        return;
    const LandingButton::Routes& routes = button.on(kind);
    // Chooses between the first and last route with about even odds. The list must not be empty,
    // since front() and back() need an element.
    const bool first = routes.size() == 1 || panel.game.platform.random.unit() > 0.5;
    aircraft.changingRunways = true;
    ArrivalPath::begin(aircraft, first ? *routes.front() : *routes.back());
    aircraft.readBack(Phrase::will_land, button.label());
    panel.game.showAircraft();
}

// Applies only to the choice after a go-around, and only once the closure's grace is over. The
// runway is matched by the button's label, so label and script must spell it alike.
bool isWithheld(const PanelSuper& panel, const LandingButton& button, LandingPanel kind) {
    const Script::Closure* closure = panel.game.notams.closure();
    return kind == LandingPanel::runway_change && closure && closure->hiddenAfterGoAround &&
           closure->runway == button.label();
}

void offerRunways(PanelSuper& panel, LandingPanel kind) {
    const auto& buttons = panel.game.airfield().landingButtons;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const LandingButton& button = buttons[i];
        if (isWithheld(panel, button, kind))
            continue;
        // The button is held by reference, so the airfield's list must outlive the panel.
        const auto choose = [&panel, &button, kind] { chooseRunway(panel, button, kind); };
        const std::string_view key = kind == LandingPanel::final_approach ? runwayKeys.at(i) : "";
        // The number comes from the place in the list, so the others keep their places when one is
        // withheld.
        panel.offer(i + 1, button.label(), choose, key);
        if (!key.empty())
            panel.keys[key.front()] = choose;
    }
}

void offerSpeeds(PanelSuper& panel, int slowerButton, bool withKeys, double shiftDown = 0) {
    panel.buttonsLowered = shiftDown;
    // The speed already in force is not offered again; at neither extreme both buttons appear.
    if (panel.aircraft.speedAdjusted != SpeedAdjusted::slow)
        panel.offer(slowerButton, "SLOWER", &Aircraft::slower, withKeys ? "1" : "").position.y += shiftDown;
    if (panel.aircraft.speedAdjusted != SpeedAdjusted::fast)
        panel.offer(slowerButton + 1, "FASTER", &Aircraft::faster, withKeys ? "2" : "").position.y += shiftDown;
}

void fillApproach(PanelSuper& panel, LandingPanel kind) {
    const bool noChoice = panel.game.airfield().singleRunway;
    panel.setStatus("LANDING " + panel.aircraft.nextRunway);
    if (!noChoice)
        offerRunways(panel, kind);
    // With a single runway there are no runway buttons, and the speed buttons move down by 40.
    offerSpeeds(panel, 5, true, noChoice ? 40 : 0);
}

void fillInbound(PanelSuper& panel) {
    fillApproach(panel, LandingPanel::inbound);
}

void fillFinalApproach(PanelSuper& panel) {
    fillApproach(panel, LandingPanel::final_approach);
    // Going around has only this key here, with no button offered alongside.
    panel.keys['6'] = [&panel] { panel.aircraft.goAround(); };
}

void fillVectors(PanelSuper& panel) {
    panel.setStatus("ON VECTORS");
    offerRunways(panel, LandingPanel::vectors);
    if (panel.game.airfield().singleRunway)
        panel.part("button_1").position.x += 80;
}

void fillGoAround(PanelSuper& panel) {
    panel.setStatus("GOING AROUND!");
    panel.show(1, "SELECT NEW RUNWAY", [&panel] { panel.game.panels.swapToRunwayChangePanel(); });
}

void fillRunwayChange(PanelSuper& panel) {
    panel.setStatus("SELECT A LANDING RUNWAY");
    offerRunways(panel, LandingPanel::runway_change);
}

void fillClimbout(PanelSuper& panel) {
    panel.setStatus("DEPARTING");
    offerSpeeds(panel, 3, false);
}

} // namespace

// These constants are visible to other sources only because the header declares them extern; a
// const at namespace scope is otherwise local to its source.
const PanelKind Panel_inbound{"Panel_inbound", fillInbound};
const PanelKind Panel_final_approach{"Panel_final_approach", fillFinalApproach};
const PanelKind Panel_vectors{"Panel_vectors", fillVectors};
const PanelKind Panel_go_around{"Panel_go_around", fillGoAround};
const PanelKind Panel_runway_change{"Panel_runway_change", fillRunwayChange};
const PanelKind Panel_climbout{"Panel_climbout", fillClimbout};

} // namespace orvane
