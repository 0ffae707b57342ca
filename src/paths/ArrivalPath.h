#pragma once

#include "paths/ArrivalRoute.h"
#include "paths/PointPath.h"

namespace orvane {

// Flies an arrival route: the approach, the landing, the taxi across any runways and into a gate.
class ArrivalPath : public PointPath {
public:
    // Puts the aircraft on the route from where it is, as an inbound arrival.
    static ArrivalPath& begin(Aircraft& aircraft, const ArrivalRoute& route);

    ArrivalPath(Aircraft& aircraft, const ArrivalRoute& route);

    void update() override;
    [[nodiscard]] std::string_view name() const override { return route.name; }
    [[nodiscard]] std::optional<LandingRun> landingRun() const override;
    [[nodiscard]] double inboundAltitude() const override { return route.approach.altitude; }
    void chooseGate(int number) override;
    void pathComplete() override;

    const ArrivalRoute& route;

private:
    // Notices an aircraft circling a point that lies inside its turn.
    struct Circling {
        const PathPoint* around = nullptr;
        double lastHeading = 0;
        double turned = 0;
    };

    void layApproach();
    void layLanding();
    void layCrossing(const TaxiStep& crossing, std::string_view following);
    void directActivePoint();
    bool breakingOutOfCircle();
    void checkForCone();
    void touchDown();
    void rollOut();
    void leaveRunway();
    void taxiOn(std::string_view nextCrossed);

    Circling circling;
};

} // namespace orvane
