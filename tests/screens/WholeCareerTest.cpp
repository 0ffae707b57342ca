#include "driver/Session.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace orvane {
namespace {

class WholeCareer : public testing::Test {
protected:
    ~WholeCareer() override { std::filesystem::remove_all(data); }

    const std::filesystem::path data = testing::TempDir() + "orvane-career-" + std::to_string(getpid());
};

std::vector<std::string> lookAt(Session& session, std::string_view screenButton) {
    session.click(screenButton);
    auto texts = session.texts();
    session.click("RETURN");
    return texts;
}

TEST_F(WholeCareer, FromTheFirstStartThroughAShiftToARestart) {
    Session first(1, data);
    for (const char* control : {"HOW TO PLAY", "NEXT", "NEXT", "NEXT", "PLAY", "SETTINGS", "CLOUDS", "RETURN"})
        first.click(control);

    constexpr int onTheBrinkOfTrainee = 50;
    first.game.sharedObject.setNumber("totalMovements", onTheBrinkOfTrainee);
    first.click("LAS VEGAS");
    first.click("TIME TRIAL");
    first.autopilot = true;
    for (int seconds = 0; seconds < 700 && !first.offers("replayButton"); ++seconds)
        first.frames(Clock::framesPerSecond);
    const int moved = first.game.shift.planesMoved;
    ASSERT_GT(moved, 0);
    first.click("menuButton");

    const auto trophies = lookAt(first, "TROPHY CASE");
    const auto achievements = lookAt(first, "ACHIEVEMENTS");
    EXPECT_THAT(trophies, testing::Contains("YOUR CURRENT RANK:   TRAINEE"));

    // The first run is still open, so this one sees only what was flushed in good time.
    Session second(2, data);
    second.click("PLAY");
    EXPECT_EQ(lookAt(second, "TROPHY CASE"), trophies);
    EXPECT_EQ(lookAt(second, "ACHIEVEMENTS"), achievements);
    EXPECT_EQ(second.game.career.totalMovements(), onTheBrinkOfTrainee + moved);
    EXPECT_EQ(second.game.sharedObject.number("KLAS_tt_score"), moved);
    EXPECT_FALSE(second.game.switches.isOn(Switch::clouds));
}

} // namespace
} // namespace orvane
