#include "driver/Session.h"

#include "aircraft/Tools.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

// Those that stand in a gate queue, or in the line behind one.
std::vector<const Aircraft*> inLine(Game& game) {
    std::vector<const Aircraft*> line;
    for (const Aircraft* aircraft : game.fleet.inPlay())
        if (aircraft->flightPhase == FlightPhase::taxi_in && (aircraft->speed == 0 || aircraft->givingWay()))
            line.push_back(aircraft);
    return line;
}

// An apron whose four gates are taken, with arrivals lined up for it.
Session& fullApron(Session& session, std::string_view icao, Apron apron, std::string_view route, int frames) {
    session.sandbox(icao);
    for (int gate = 1; gate <= GateManager::gatesPerApron; ++gate)
        session.game.fleet.gates.block(apron, gate);
    for (int arrival = 0; arrival < 3; ++arrival) {
        session.arrive(route, "B737");
        session.frames(frames);
    }
    return session;
}

TEST(Ground, AnArrivalForAnotherApronWaitsBehindALineForAFullOne) {
    Session session(3);
    fullApron(session, "EGLL", Apron::bottomRight, "EGLL_Arrival_27R", 700).frames(500);
    ASSERT_EQ(session.game.fleet.inPlay().size(), 3U);
    const Aircraft& north = session.arrive("EGLL_Arrival_27L", "B737");
    double nearest = 1e9;
    for (int frame = 0; frame < 2400; frame += 20) {
        session.frames(20);
        for (const Aircraft* waiting : inLine(session.game))
            if (waiting != &north)
                nearest = std::min(nearest, distance(north.pos, waiting->pos));
    }
    EXPECT_GT(nearest, 25) << "drove through the line";
}

} // namespace
} // namespace orvane
