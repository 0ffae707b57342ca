#pragma once

#include "aircraft/FlightState.h"
#include "platform/base/Geometry.h"

#include <optional>

namespace orvane {

class Aircraft;

// The route that an aircraft is flying. It sets targets and changes phases; the aircraft's own laws do the moving.
class Path {
public:
    // Where an arrival touches down and where it leaves the runway.
    struct LandingRun {
        Point threshold;
        Point exit;
    };

    virtual ~Path() = default;
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

    // One route tick, on every fourth frame.
    virtual void update() = 0;

    [[nodiscard]] virtual std::string_view name() const { return {}; }
    [[nodiscard]] virtual std::optional<LandingRun> landingRun() const { return {}; }
    [[nodiscard]] virtual double inboundAltitude() const { return 500; }

    // The aircraft has been given that gate of the route's apron.
    virtual void chooseGate(int /*number*/) {}
    // The turnaround at the gate is over.
    virtual void pathComplete() {}
    // The pushback begins.
    virtual void pushback() {}

    Apron apron = Apron::bottomRight;
    // From the end of the turnaround to the end of the pushback.
    bool backtracking = false;

protected:
    explicit Path(Aircraft& aircraft) : aircraft(aircraft) {}

    Aircraft& aircraft;
};

} // namespace orvane
