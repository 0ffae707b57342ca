#pragma once

#include "paths/DepartureRoute.h"
#include "paths/PointPath.h"

namespace orvane {

// Flies a departure route: the pushback, the taxi across any runways, the holds, the take-off and the way out.
class DeparturePath : public PointPath {
public:
    // Puts the aircraft on the route, as if it stood at its gate.
    static DeparturePath& begin(Aircraft& aircraft, const DepartureRoute& route);

    DeparturePath(Aircraft& aircraft, const DepartureRoute& route);

    void update() override;
    [[nodiscard]] std::string_view name() const override { return route.name; }
    void pushback() override;

    // For an aircraft that comes from another route and has left its gate already.
    void skipPushback();

    const DepartureRoute& route;

private:
    void layTaxiway(const Taxiway& taxiway);
    void layTakeoff();
    void lay(PathPoint point, bool steeredFor);
    void endPushback();
    void crossed(std::string_view nextCrossed);
    void accelerate();
    void rotate();
};

} // namespace orvane
