/*
 * Runs the game for a long time and checks that it keeps its rules, repeats itself for a seed, and
 * does not lock up. `Monkey` gives one random input or wait per `act`, and after each of them the
 * test asks `brokenRule` for a violated rule. The longer runs use the autopilot instead and watch
 * the number of planes moved. Session and monkey start from the same seed, so a run can be
 * repeated from its seed and number of events.
 */
#include "support/GameTest.h"

#include "driver/Commands.h"
#include "support/Invariants.h"

#include <cstdlib>

namespace orvane {
namespace {

// Presses, drags, types and waits at random, mostly where it will matter.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : session(session), stage(session.host.stage), random(seed) {
        // It may press whatever it likes without reaching a real server.
        session.game.sites.addresses = {"unset:", "unset:", "unset:", "unset:"};
    }

    void act() {
        // The roll shares out the actions: of 100, 32 press a control, 24 click, 4 drag, 10 press
        // a key, 1 types text and 29 wait. A wait is at most 40 frames, except for roll 99, which
        // may take 400.
        const int roll = random.between(0, 99);
        if (roll < 32)
            pressControl();
        else if (roll < 56)
            session.clickAt(somewhere());
        else if (roll < 60)
            drag();
        else if (roll < 70)
            stage.keyDown(random.pick(std::string_view("12346QWERTASae\r\b ")));
        else if (roll < 71)
            stage.type("Zoë &<");
        else
            session.frames(random.between(1, roll == 99 ? 400 : 40));
        // Emptied after each action, so the records do not pile up over thousands of events.
        session.host.played.clear();
        session.host.opened.clear();
    }

    bool stuck = false;

private:
    // The square root leans the choice towards the end of the list: a draw of 0.25 becomes 0.5, so
    // of ten controls the last five get three quarters of the draws. The draw has to stay below 1
    // to keep the index inside the list.
    void pressControl() {
        std::vector<Stage::Control> controls = stage.controls();
        std::erase_if(controls, [](const Stage::Control& control) { return !control.reachableAt; });
        // Only the score board's wait has no way on, and that ends by itself.
        if (controls.empty()) {
            session.frames(15 * Clock::framesPerSecond);
            // This second look counts unreachable controls too, so stuck means that none is left
            // at all.
            stuck = stage.controls().empty();
            return;
        }
        // The newest controls are the likeliest, and the level is seldom left or paused for long.
        const auto& control =
            controls[static_cast<std::size_t>(std::sqrt(random.unit()) * static_cast<double>(controls.size()))];
        const std::string& name = control.name;
        // The pause button counts as an interruption while the game runs. In a pause it is the way
        // on and is pressed freely.
        const bool interrupts =
            name == "menuButton" || name == "settingsButton" || (name == "pauseButton" && !session.game.paused());
        if (!interrupts || random.unit() < 0.03)
            session.clickAt(control.reachableAt.value_or(Point{}));
    }

    Point somewhere() {
        const auto aircraft = session.game.fleet.inPlay();
        const Point anywhere{random.unit() * 1080, random.unit() * 704};
        // With aircraft in play, four clicks in five go to one of them, and the rest land
        // anywhere.
        return aircraft.empty() || random.unit() < 0.2 ? anywhere : random.pick(aircraft)->pos;
    }

    void drag() {
        stage.press(somewhere());
        stage.move({random.unit() * 1080, random.unit() * 704});
        session.frames(random.between(0, 30));
        // One drag in ten is not released, so the next action starts with the pointer still down.
        if (random.unit() < 0.9)
            stage.release(stage.pointer());
    }

    Session& session;
    Stage& stage;
    Random random;
};

// An unset variable gives the default. One that is set must begin with a number, or `std::stol`
// throws.
long fromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : otherwise;
}

TEST(Endurance, AMonkeyCannotBreakTheGame) {
    const long seed = fromEnvironment("MONKEY_SEED", 1);
    Session session(seed);
    Monkey monkey(session, seed);
    std::set<std::string_view> airports;
    for (long event = 0, events = fromEnvironment("MONKEY_EVENTS", 20'000); event < events; ++event) {
        monkey.act();
        // An empty string means that no rule is broken. Asking after each event ties a failure to
        // the event that caused it.
        ASSERT_EQ(brokenRule(session.game), "") << "after event " << event;
        ASSERT_FALSE(monkey.stuck) << "after event " << event;
        airports.insert(session.game.airfield().name);
    }
    std::cout << "Visited " << airports.size() << " airports and moved " << session.game.career.totalMovements()
              << " aircraft\n";
    // Guards against a run that broke nothing because it did not get past the menus.
    EXPECT_GT(session.game.career.totalMovements(), 0);
}

TEST(Endurance, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Session session(seed);
        session.sandbox("KLAS");
        session.game.levels.begin(heavyTraffic);
        session.autopilot = true;
        session.frames(6000);
        return runCommand(session, "state");
    };
    const std::string first = play(5);
    EXPECT_EQ(first, play(5));
    // Shows that the compared text depends on the seed. Without this, a text that is the same for
    // all games would pass the line above.
    EXPECT_NE(first, play(6));
}

TEST(Endurance, AFullApronNeverLocksForGood) {
    // This shift once locked in its tenth minute, when three departures gave way round a ring.
    Session session(2);
    for (const char* control : {"PLAY", "BARCELONA", "CONTINUOUS PLAY", "I Can Handle Traffic", "popup"})
        session.click(control);
    session.autopilot = true;
    for (int minutes = 10; minutes <= 90; minutes += 10) {
        // Taken anew every ten minutes, because a total at the end would hide a lock that came
        // late.
        const int moved = session.game.shift.planesMoved;
        session.frames(10 * 60 * Clock::framesPerSecond);
        ASSERT_GT(session.game.shift.planesMoved, moved) << "after " << minutes << " minutes";
    }
}

// The fixture already is a gtest test, so it takes the bare parameter interface; `TestWithParam`
// would bring in a second `testing::Test` base.
class AnHourOfAutopilot : public GameTest, public testing::WithParamInterface<const Airport*> {};

TEST_P(AnHourOfAutopilot, KeepsTheTrafficMoving) {
    startLevel(*GetParam(), moderateTraffic);
    autopilot = true;
    for (int second = 0; second < 3600; ++second) {
        frames(Clock::framesPerSecond);
        ASSERT_EQ(brokenRule(game), "") << "after " << second << " seconds";
        // The rules are checked each second but the texts every fifth, since `fits` is not called
        // when the remainder is not 0.
        for (const TextField* field : host.stage.texts())
            ASSERT_TRUE(second % 5 != 0 || field->fits()) << field->get();
    }
    EXPECT_GT(game.shift.planesMoved, 100);
    std::cout << "Moved " << game.shift.planesMoved << " aircraft\n";
}

INSTANTIATE_TEST_SUITE_P(Airports, AnHourOfAutopilot, testing::ValuesIn(allAirports().begin(), allAirports().end()),
                         [](const auto& test) { return std::string(test.param->icao); });

} // namespace
} // namespace orvane
