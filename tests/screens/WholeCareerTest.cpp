#include "driver/Session.h"
#include "progress/SavedData.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace orvane {
namespace {

class WholeCareer : public testing::Test {
protected:
    // What a restart would find if the running copy died now: only what it flushed in good time.
    std::filesystem::path afterACrash() {
        std::filesystem::copy(data, crashed.path, std::filesystem::copy_options::recursive);
        return crashed.path;
    }

    [[nodiscard]] int onDisk(std::string_view key) const {
        SqliteStorage storage(data);
        return saved::count(storage.open(saved::mainStore), key);
    }

    // The disk is written beside the game, which plays far faster than real time here, so it is given a moment.
    [[nodiscard]] bool reachesTheDisk(std::string_view key, int count) const {
        for (int tries = 0; tries < 500; ++tries) {
            if (onDisk(key) >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    ScratchFolder folder;
    const std::filesystem::path data = folder.path;
    ScratchFolder crashed;
};

std::vector<std::string> lookAt(Session& session, std::string_view screenButton) {
    session.click(screenButton);
    auto texts = session.texts();
    session.click("RETURN");
    return texts;
}

void playContinuously(Session& session) {
    for (const char* control : {"PLAY", "LAS VEGAS", "CONTINUOUS PLAY", "I Can Handle Traffic"})
        session.click(control);
    session.autopilot = true;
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

    Session second(2, afterACrash());
    second.click("PLAY");
    EXPECT_EQ(lookAt(second, "TROPHY CASE"), trophies);
    EXPECT_EQ(lookAt(second, "ACHIEVEMENTS"), achievements);
    EXPECT_EQ(second.game.career.totalMovements(), onTheBrinkOfTrainee + moved);
    EXPECT_EQ(second.game.sharedObject.number("KLAS_tt_score"), moved);
    EXPECT_FALSE(second.game.switches.isOn(Switch::clouds));
}

TEST_F(WholeCareer, AWonMove100IsSavedAtOnceWithItsLastMovement) {
    Session first(1, data);
    for (const char* control : {"PLAY", "ZURICH", "MOVE 100 AIRPLANES"})
        first.click(control);
    while (!first.game.levels.isOver())
        first.game.planeMoved();

    const Session second(2, afterACrash());
    EXPECT_EQ(second.game.sharedObject.flag("achievement18"), true);
    EXPECT_EQ(second.game.career.totalMovements(), 100);
}

// A shift of continuous play may run for hours. What it brings reaches the disk within a minute of play.
TEST_F(WholeCareer, ContinuousPlayIsSavedAsItGoes) {
    Session first(1, data);
    playContinuously(first);
    // Each second, the count of a minute and a second before must have reached the disk.
    std::vector<int> counted;
    for (int second = 0; second < 10 * 60; ++second) {
        first.frames(Clock::framesPerSecond);
        counted.push_back(first.game.career.totalMovements());
        if (second > 61 && !reachesTheDisk(saved::totalMovements, counted.at(second - 61)))
            FAIL() << "at " << second << " s of play";
    }
    EXPECT_GE(counted.back(), 40);

    // A pause is no play.
    first.autopilot = false;
    first.game.sharedObject.setNumber("receivedMessageNumber", 1);
    first.game.pause();
    first.frames(2 * 60 * Clock::framesPerSecond);
    EXPECT_EQ(onDisk("receivedMessageNumber"), 0);
    first.game.unPause();
    first.frames(60 * Clock::framesPerSecond);
    EXPECT_TRUE(reachesTheDisk("receivedMessageNumber", 1));
}

// A disk that failed in play and works again while the game stands paused gets what the shift brought within a
// minute, before the game is killed.
TEST_F(WholeCareer, WhatAFailedWriteWasToBringReachesTheDiskInAPause) {
    Session first(1, data);
    playContinuously(first);
    first.frames(3000);
    first.game.sharedObject.flush();
    const auto inTheWay = data / (std::string(saved::mainStore) + ".sqlite-journal");
    std::filesystem::create_directory(inTheWay);
    first.frames(4000);
    first.autopilot = false;
    first.game.pause();
    // As a setting changed in the pause would; it waits for any write under way, and fails as that did.
    first.game.sharedObject.flush();
    std::filesystem::remove(inTheWay);
    const int held = first.game.career.totalMovements();
    ASSERT_LT(onDisk(saved::totalMovements), held);
    first.frames(60 * Clock::framesPerSecond);
    EXPECT_TRUE(reachesTheDisk(saved::totalMovements, held));
    EXPECT_EQ(Session(2, afterACrash()).game.career.totalMovements(), held);
}

// Whatever the game still holds outlives bytes written over its saves.
TEST_F(WholeCareer, ASaveOverwrittenDuringAShiftLosesNothing) {
    {
        Session first(1, data);
        playContinuously(first);
        first.frames(6000);
    }
    int held = 0;
    std::string rank;
    {
        Session second(2, data);
        playContinuously(second);
        second.frames(3000);
        // Not in the midst of a write, which might put some pages back.
        second.game.sharedObject.flush();
        folder.writeRandom(std::string(saved::mainStore) + ".sqlite", 20'000);
        second.frames(7200);
        held = second.game.career.totalMovements();
        rank = second.game.career.rank();
    }
    const Session third(3, data);
    EXPECT_GT(held, 0);
    EXPECT_EQ(third.game.career.totalMovements(), held);
    EXPECT_EQ(third.game.career.rank(), rank);
}

// Whichever flushed last would undo what the other saved.
TEST_F(WholeCareer, ASecondCopyOnTheSameSavesIsRefused) {
    const Session first(1, data);
    EXPECT_THROW(Session(2, data), std::runtime_error);
}

// The autosave makes the folder again, and the lock must come with it.
TEST_F(WholeCareer, ASecondCopyIsRefusedAfterTheSavesWereDeletedDuringPlay) {
    int held = 0;
    {
        Session first(1, data);
        playContinuously(first);
        first.frames(3000);
        // Not in the midst of a write, which would make some of it again.
        first.game.sharedObject.flush();
        std::filesystem::remove_all(data);
        first.frames(2000);
        const auto file = data / (std::string(saved::mainStore) + ".sqlite");
        for (int tries = 0; tries < 500 && !std::filesystem::exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_THROW(Session(2, data), std::runtime_error);
        held = first.game.career.totalMovements();
    }
    EXPECT_GT(held, 0);
    EXPECT_EQ(Session(3, data).game.career.totalMovements(), held);
}

} // namespace
} // namespace orvane
