/*
 * Settles which routes a landing button stands for on each panel, and which departure buttons a
 * waiting aircraft is offered. offeredTo turns the airport's buttons into Choices, and take later
 * acts on the chosen one.
 */
#include "airports/RunwayButtons.h"

#include "aircraft/Aircraft.h"
#include "paths/DeparturePath.h"

#include <algorithm>

namespace orvane {
namespace {

const DepartureRoute* routeByCode(const std::vector<DepartureCode>& codes, const Aircraft& aircraft, int number) {
    // Button numbers count from 1, so number 3 reads index 2 and needs at least three codes.
    if (std::ssize(aircraft.depRunwayArray) < number)
        return nullptr;
    const auto found = std::ranges::find(codes, aircraft.depRunwayArray[number - 1], &DepartureCode::code);
    return found == codes.end() ? nullptr : found->route;
}

} // namespace

const LandingButton::Routes& LandingButton::on(LandingPanel panel) const {
    if (panel == LandingPanel::final_approach && !onFinalApproach.empty())
        return onFinalApproach;
    if (panel == LandingPanel::runway_change && !onRunwayChange.empty())
        return onRunwayChange;
    return routes;
}

void DepartureButtons::Choice::take(Aircraft& aircraft) const {
    if (route)
        DeparturePath::begin(aircraft, *route);
    aircraft.pushBack();
}

std::vector<DepartureButtons::Choice> DepartureButtons::offeredTo(const Aircraft& aircraft) const {
    std::vector<Choice> offered;
    for (const Button& button : buttons) {
        // notAtGate is 0 unless given, so an aircraft whose gate is 0 is offered none of the
        // buttons that leave it unset.
        if (button.notAtGate == aircraft.gate || (button.onlyOn && button.onlyOn != aircraft.path->apron))
            continue;
        const DepartureRoute* route = button.route ? button.route : routeByCode(codes, aircraft, button.number);
        if (route || !button.label.empty())
            offered.push_back({button.number, route ? route->runway : button.label, route, button.shiftRight});
    }
    return offered;
}

} // namespace orvane
