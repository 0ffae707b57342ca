#pragma once

#include "paths/ArrivalRoute.h"
#include "paths/DepartureRoute.h"

namespace orvane {

class Aircraft;

// The panels on which a landing runway is chosen.
enum class LandingPanel { inbound, final_approach, vectors, runway_change };

// A landing-runway button. Where it has two routes, a coin decides between them.
struct LandingButton {
    using Routes = std::vector<const ArrivalRoute*>;

    Routes routes;
    // Where these two panels choose otherwise.
    Routes onFinalApproach;
    Routes onRunwayChange;

    [[nodiscard]] const Routes& on(LandingPanel panel) const;
    [[nodiscard]] std::string_view label() const { return routes.front()->runway; }
};

// The route that a departure-runway code stands for.
struct DepartureCode {
    std::string_view code;
    const DepartureRoute* route;
};

// The buttons of the gate panel.
struct DepartureButtons {
    struct Button {
        int number;
        // Null to go by the aircraft's code of that number.
        const DepartureRoute* route = nullptr;
        // Shown, if given, even when that code is empty; the aircraft then leaves by the route it has.
        std::string_view label;
        std::optional<Apron> onlyOn;
        int notAtGate = 0;
        double shiftRight = 0;
    };
    struct Choice {
        int number;
        std::string_view label;
        const DepartureRoute* route;
        double shiftRight;

        // Sends the aircraft off its stand.
        void take(Aircraft& aircraft) const;
    };

    std::vector<Button> buttons;
    std::vector<DepartureCode> codes;

    [[nodiscard]] std::vector<Choice> offeredTo(const Aircraft& aircraft) const;
};

} // namespace orvane
