/*
 * Tests how Sounds turns radio calls, effects and songs into clips, with the fixture itself as the
 * audio device. Sounds calls the fixture's play, loop and stop, which only record what they are
 * told, and the shared clock moves only when heardWithin advances it. Timing is therefore exact
 * and needs no real waiting. The end of a clip is reported only when a test runs the stored
 * completion.
 */
#include "sounds/Sounds.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Every clip lasts half a second, and ends only when the test says so.
class SoundsTest : public testing::Test, public Audio {
protected:
    // Channels are numbered from 1 in order of starting, so the second clip played is channel 2.
    // That holds because starts is never emptied, whereas played is. For a clip played more than
    // once, volumes keeps the first volume.
    Channel play(std::string_view clip, double volume, std::function<void()> onComplete) override {
        played.emplace_back(clip);
        volumes.emplace(clip, volume);
        starts.push_back(clock.now());
        completion = std::move(onComplete);
        return static_cast<Channel>(starts.size());
    }
    // Also recorded as an ordinary play, so loops share the channel numbering. The empty callback
    // replaces any completion stored before.
    Channel loop(std::string_view clip, double volume, double every) override {
        loops.emplace_back(std::string(clip) + " every " + std::to_string(std::lround(every)));
        return play(clip, volume, {});
    }
    void stop(Channel channel) override { stopped.insert(channel); }
    void stopAll() override {}
    [[nodiscard]] double length(std::string_view) const override { return 500; }

    // Returns what was played since the last call, including clips started before the clock moves,
    // and empties the list. With 0 it collects just what has already started.
    std::vector<std::string> heardWithin(double milliseconds) {
        clock.advanceTo(clock.now() + milliseconds);
        return std::exchange(played, {});
    }

    Clock clock;
    // Built before the containers below, which play() fills, so the constructor of Sounds must not
    // play anything.
    Sounds sounds{*this, clock};
    std::vector<std::string> played;
    std::vector<double> starts;
    std::vector<std::string> loops;
    std::map<std::string, double, std::less<>> volumes;
    std::set<Channel> stopped;
    std::function<void()> completion;
};

TEST_F(SoundsTest, AReadBackIsStitchedWithEachClipOverlappingTheLast) {
    sounds.transmissionQueue(2, "BGT107", Phrase::cleared_for_takeoff, "RUNWAY 25R");
    EXPECT_THAT(heardWithin(9000),
                ElementsAre("v2_bigjet", "v2_cockpit", "v2_one", "v2_zero", "v2_seven", "v2_cleared_for_takeoff",
                            "v2_runway", "v2_two", "v2_five", "v2_right", "Gap"));
    // Each spoken clip starts 330 ms after the one before, though a clip lasts 500, so they
    // overlap by 170. The cockpit noise takes index 1 without taking a turn, which puts the first
    // digit at index 2 and the closing Gap, at index 10, on the ninth step: 2970 ms.
    EXPECT_EQ(starts[2], 330);
    EXPECT_EQ(starts.back(), 9 * 330);
    EXPECT_THAT(stopped, ElementsAre(2)) << "the cockpit noise";
}

// The first call is on the air when the other two come. The third takes the waiting place of the
// second, which is never heard.
TEST_F(SoundsTest, OnlyTheLatestCallWaitsForTheFrequency) {
    sounds.transmissionQueue(1, "", Phrase::slow_down, "");
    sounds.transmissionQueue(2, "", Phrase::speed_up, "");
    sounds.transmissionQueue(3, "", Phrase::none, "4L");
    EXPECT_THAT(heardWithin(9000), ElementsAre("v1_slow_down", "v1_cockpit", "Gap", "v3_runway", "v3_cockpit",
                                               "v3_four", "v3_left", "Gap"));
}

TEST_F(SoundsTest, MutingEmptiesTheRadioWhichThenWorksAgain) {
    sounds.transmissionQueue(1, "STB123", Phrase::cross, "");
    // Lets the call begin, so that muting cuts it off midway, and discards what was heard so far.
    heardWithin(100);
    sounds.mute();
    // Asked for while muted, this call must be dropped and not saved up: after unmuting only the
    // later one is heard.
    sounds.transmissionQueue(1, "STB123", Phrase::cross, "");
    EXPECT_FALSE(sounds.playEffect("Click"));
    EXPECT_THAT(heardWithin(9000), IsEmpty());
    sounds.unmute();
    sounds.transmissionQueue(1, "", Phrase::cross, "");
    EXPECT_THAT(heardWithin(9000), ElementsAre("v1_cross", "v1_cockpit", "Gap"));
}

TEST_F(SoundsTest, EachSwitchSilencesItsOwnKindOnly) {
    for (const auto& [off, silenced] :
         {std::pair{&sounds.soundOn, "Click"}, {&sounds.voiceOn, "v1_cross"}, {&sounds.musicOn, "Song4"}}) {
        *off = false;
        sounds.playEffect("Click");
        sounds.transmissionQueue(1, "", Phrase::cross, "");
        sounds.startMusic(4);
        const auto heard = heardWithin(9000);
        for (const std::string clip : {"Click", "v1_cross", "Song4"})
            EXPECT_EQ(std::ranges::count(heard, clip), clip == silenced ? 0 : 1) << clip << " without " << silenced;
        // Without this the song would still be playing in the next round, and starting it again
        // would not count as a fresh start.
        sounds.stopMusic();
        *off = true;
    }
}

TEST_F(SoundsTest, ShortSongsLoopOnTheBarAndLongOnesGiveWayAtTheirEnd) {
    sounds.startMusic(Sounds::titleSong);
    sounds.stopMusic();
    sounds.startMusic(9);
    // Song 9 loops and is not stopped first, so song 4 is not heard even after 20 seconds.
    sounds.startMusic(4);
    EXPECT_THAT(heardWithin(20'000), ElementsAre("Song2", "Song9"));
    EXPECT_THAT(loops, ElementsAre("Song2 every 15338", "Song9 every 9016"));
    sounds.stopMusic();
    EXPECT_THAT(stopped, ElementsAre(1, 2));

    sounds.startMusic(3);
    sounds.startMusic(5);
    // Runs a copy, because the callback starts the next song through play(), which assigns to
    // completion and would destroy the function while it runs.
    std::function(completion).operator()();
    EXPECT_THAT(heardWithin(0), ElementsAre("Song3", "Song5"));
}

TEST_F(SoundsTest, TheTitleSongIsQuieterThanTheAirportsAndAllElseIsAtFullVolume) {
    for (int song = Sounds::titleSong; song <= 9; ++song) {
        sounds.startMusic(song);
        // Stops each song so that the next starts at once and doesn't wait for its end.
        sounds.stopMusic();
    }
    sounds.playEffect("Crash");
    sounds.playResult(false);
    sounds.transmissionQueue(3, "BJT101", Phrase::none, "");
    heardWithin(9000);
    EXPECT_THAT(volumes, ElementsAre(Pair("Crash", 1), Pair("Failure", 1), Pair("Gap", 1), Pair("Song2", 0.2),
                                     Pair("Song3", 0.4), Pair("Song4", 0.4), Pair("Song5", 0.4), Pair("Song6", 0.4),
                                     Pair("Song7", 0.4), Pair("Song8", 0.4), Pair("Song9", 0.4), Pair("v3_budget", 1),
                                     Pair("v3_cockpit", 1), Pair("v3_one", 1), Pair("v3_zero", 1)));
}

} // namespace
} // namespace orvane
