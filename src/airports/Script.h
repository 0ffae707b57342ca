#pragma once

#include "paths/ArrivalRoute.h"

namespace orvane {

// What interrupts a shift of continuous play at one airport.
struct Script {
    struct Closure {
        std::string_view runway;
        std::string_view reason = "repairs";
        bool fined = true;
        bool stopsArrivals = true;               // none is released for the runway while it is closed
        bool hiddenAfterGoAround = false;        // the runway-change panel does not offer it
        const ArrivalRoute* diversion = nullptr; // for those in the air when it is announced
    };

    struct NoiseAbatement {
        std::vector<std::string_view> runways;
        std::string_view announcedAs;
        std::string_view cancelledAs;
        std::string_view finedAs; // empty where a departure costs nothing
    };

    std::optional<Closure> closure;
    std::optional<NoiseAbatement> noiseAbatement;
    bool groundStop = false;
};

} // namespace orvane
