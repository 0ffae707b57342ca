/*
 * Watches arrivals that queue for an apron with no free gate and measures that they neither drive
 * through each other nor wait for one that has left. `fullApron` blocks the gates and sends three
 * arrivals after each other, and `inLine` picks out those that stand or give way. The tests then
 * run on in short steps and compare positions after each step, since a touch in between would not
 * show at the end.
 */
#include "driver/Session.h"

#include "aircraft/Tools.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

// Those that stand in a gate queue, or in the line behind one.
std::vector<const Aircraft*> inLine(Game& game) {
    std::vector<const Aircraft*> line;
    // Standing still is not enough to find them, as one that gives way may still be rolling, so
    // either sign counts during the taxi in.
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
        // The time between two arrivals spaces them out on the same route. The session is handed
        // back so that a caller can chain its own wait.
        session.frames(frames);
    }
    return session;
}

TEST(Ground, AnArrivalForAnotherApronWaitsBehindALineForAFullOne) {
    Session session(3);
    fullApron(session, "EGLL", Apron::bottomRight, "EGLL_Arrival_27R", 700).frames(500);
    ASSERT_EQ(session.game.fleet.inPlay().size(), 3U);
    const Aircraft& north = session.arrive("EGLL_Arrival_27L", "B737");
    // Starts far above any distance on the field, so the first measured one replaces it.
    double nearest = 1e9;
    for (int frame = 0; frame < 2400; frame += 20) {
        session.frames(20);
        // The arrival may join a line itself, and its distance to itself would be 0, so it is left
        // out.
        for (const Aircraft* waiting : inLine(session.game))
            if (waiting != &north)
                nearest = std::min(nearest, distance(north.pos, waiting->pos));
    }
    EXPECT_GT(nearest, 25) << "drove through the line";
}

TEST(Ground, ThoseThatTaxiAnywayLineUpAtTheQueueAndNobodyWaitsForOneThatHasGone) {
    Session session(3);
    fullApron(session, "KLAS", Apron::topRight, "KLAS_Arrival_25L", 700).frames(1500);
    for (int slot = 0; slot < 3; ++slot) {
        session.select(slot);
        session.click("button_1");
        session.frames(400);
    }
    session.frames(400);
    // Makes sure that the third really waits for the second before the second is sent on.
    // Otherwise the rest would test nothing.
    ASSERT_EQ(session.game.fleet.planeArray[2].stopForTraffic, &session.game.fleet.planeArray[1]);
    session.select(1);
    session.click("TRAFFIC JAM?");
    for (int frame = 0; frame < 4000; frame += 20) {
        session.frames(20);
        const auto aircraft = session.game.fleet.inPlay();
        for (const Aircraft* one : aircraft) {
            // `stopForTraffic` is followed while the aircraft gives way, the state in which it has
            // someone to wait for.
            if (one->givingWay()) {
                ASSERT_LT(distance(one->pos, one->stopForTraffic->pos), 40) << "waits for one that has gone";
            }
            for (const Aircraft* other : aircraft)
                ASSERT_TRUE(one == other || distance(one->pos, other->pos) > 20) << "on top of each other";
        }
    }
}

TEST(Ground, NoTwoArrivalsStandOnOneSpotAtTheQueue) {
    Session session(6);
    for (const char* control : {"PLAY", "NEW YORK JFK", "CONTINUOUS PLAY", "I Can Handle Traffic", "popup"})
        session.click(control);
    session.autopilot = true;
    for (int second = 0; second < 900; ++second) {
        session.frames(Clock::framesPerSecond);
        // Built anew each second, as aircraft join and leave the line all the time.
        const std::vector<const Aircraft*> line = inLine(session.game);
        for (const Aircraft* one : line)
            for (const Aircraft* other : line)
                ASSERT_TRUE(one == other || distance(one->pos, other->pos) > 1)
                    << "slots " << one->arrayPos << " and " << other->arrayPos << " after " << second << " s";
    }
}

} // namespace
} // namespace orvane
