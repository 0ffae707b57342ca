#include "support/FlightRig.h"

#include "aircraft/Tools.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::Each;
using testing::SizeIs;

constexpr Box radar{-300, -300, 1380, 1004};

// What became of an arrival that was left on a vector.
struct Track {
    int exits = 0;       // times it went past the airspace after having been inside the playfield
    int longestAway = 0; // frames in a row outside the playfield, some hundreds after a shallow exit
    bool onRadar = true;
};

Track leaveAlone(FlightRig& rig, const Aircraft& aircraft, int frames) {
    constexpr Box airspace{-100, -100, 1180, 804};
    Track track;
    bool home = false;
    for (int away = 0; frames > 0; --frames) {
        rig.frames();
        away = playfield.surrounds(aircraft.pos) ? 0 : away + 1;
        track.longestAway = std::max(track.longestAway, away);
        track.onRadar = track.onRadar && radar.contains(aircraft.pos);
        if (away == 0) {
            home = true;
        } else if (home && !airspace.contains(aircraft.pos)) {
            ++track.exits;
            home = false;
        }
    }
    return track;
}

// Sent off any side, however shallow the angle and whichever way along the edge, an arrival is turned back into the
// playfield every time, never strays off the radar, and pays for each time it went out.
TEST(Vectors, AnArrivalSentOffTheScreenKeepsComingBackAndPaysForEachExit) {
    struct Side {
        Point start; // just inside its middle
        double outward;
    };
    struct Visit {
        const Airport* airport;
        std::string_view type;
    };
    constexpr int tenMinutes = 10 * 60 * Clock::framesPerSecond;
    for (const Visit visit : {Visit{&KLAS, "B737"}, {&KSFO, "Concorde"}})
        for (const Side side : {Side{{1060, 352}, 90}, {{540, 684}, 180}, {{20, 352}, 270}, {{540, 20}, 360}})
            for (const double angle : {1, 5, 15, 40})
                for (const double way : {-1, 1}) {
                    FlightRig rig(*visit.airport);
                    Aircraft& aircraft = rig.arrive(visit.airport->entries.front(), visit.type);
                    const double heading = FixDegrees(side.outward + way * (90 - angle));
                    aircraft.pos = side.start;
                    aircraft.snapTo(heading);
                    aircraft.flyHeading(heading);
                    const Track track = leaveAlone(rig, aircraft, tenMinutes);
                    const auto trace = testing::Message()
                                       << visit.airport->icao << " off " << side.outward << " at " << heading;
                    EXPECT_GE(track.exits, 4) << trace;
                    EXPECT_LT(track.longestAway, 60 * Clock::framesPerSecond) << trace;
                    EXPECT_TRUE(track.onRadar) << trace;
                    EXPECT_THAT(rig.payments, SizeIs(track.exits)) << trace;
                    EXPECT_THAT(rig.payments, Each(penaltyPoints)) << trace;
                    EXPECT_EQ(rig.efficiencyLost, 10 * track.exits) << trace;
                }
}

} // namespace
} // namespace orvane
