/*
 * Checks how a career is saved, promoted, rewarded and read back, mostly against a store in memory
 * that keeps a second copy of its values for what has been flushed. Tests change the store
 * directly or through Career, SaveScore and Autosave, then call restart(), which drops whatever no
 * successful save has copied. An expectation after a restart therefore also checks that the code
 * flushed in time. The autosave tests count frames as time and compare numbers of flushes. The
 * last test goes through SQLite files in a scratch folder, opening and closing the storage once
 * for each run.
 */
#include "airports/Airport.h"
#include "platform/base/Clock.h"
#include "platform/services/Sqlite.h"
#include "platform/services/SqliteStorage.h"
#include "progress/Autosave.h"
#include "progress/AwardNote.h"
#include "progress/Career.h"
#include "progress/SaveScore.h"
#include "progress/SavedData.h"
#include "progress/SetSaves.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps a copy of what a restart would find.
class MemoryStore : public Store {
public:
    void save() override {
        // Set anew by each save, so the first write that succeeds after a failure clears it.
        lost = full;
        if (!full)
            flushed = values;
    }
    // As a full disk would, it keeps nothing while `full`.
    [[nodiscard]] bool failed() const override { return lost; }
    // As a disk still busy with the last flush aside would, it leaves the values for later while `busy`.
    bool saveAside() override {
        // A full disk is not a busy one: with `full` set this still returns true, and the loss
        // shows only in failed().
        if (!busy)
            save();
        return !busy;
    }
    // Keys added since the last successful save vanish, and changed ones go back. Before any save
    // this empties the store.
    void restart() { values = flushed; }

    bool busy = false;
    bool full = false;

    using Store::values;

private:
    decltype(values) flushed;
    bool lost = false;
};

// Career is handed the same store that the tests edit directly, so a value set there is what its
// next call works from.
class Progress : public testing::Test {
protected:
    // The body runs once all members are built, so the career already holds the store when the
    // defaults are written into it.
    Progress() { SetSaves::initializeSavedData(store, newbie); }

    // The shift is a copy, and its count goes up before each call: from 0 with 75 movements,
    // countMovement sees 1 to 75. A second play with the same arguments is a new shift that starts
    // over.
    void play(Shift shift, int movements) {
        while (shift.planesMoved++ < movements)
            career.countMovement(shift);
    }

    // Only what has reached the disk counts.
    std::vector<std::string_view> awardsKept() {
        // The restart changes the store for the rest of the test too. Keys come in the order of
        // allAwards(), not in the order they were won, and the expected lists must follow that.
        store.restart();
        std::vector<std::string_view> keys;
        for (const Award& award : allAwards())
            if (saved::isSet(store, award.key))
                keys.push_back(award.key);
        return keys;
    }

    // The icon must be one that allAwards() has. The tally is taken from the store as it is,
    // without a restart.
    std::string note(std::string_view icon) {
        const Award& award = *std::ranges::find(allAwards(), icon, &Award::icon);
        return noteOn(award, career.tally(award.feat)).text;
    }

    MemoryStore store;
    MemoryStore newbie;
    Career career{store};
};

TEST_F(Progress, AFirstRunWritesEveryDefault) {
    // Without the restarts, defaults that were set but never flushed would pass.
    store.restart();
    newbie.restart();
    for (const Airport* airport : allAirports()) {
        // A key that is missing reads as nullopt, not 0, so this tells a stored zero from none at
        // all.
        for (const char* item : {"_tt_score", "_bt_score", "_e_score"})
            EXPECT_EQ(store.number(std::string(airport->icao) + item), 0) << airport->icao << item;
        for (const char* item : {"_cp_vorlix", "_bt_vorlix"})
            EXPECT_EQ(store.flag(std::string(airport->icao) + item), false) << airport->icao << item;
    }
    EXPECT_EQ(store.text("rank"), "Nervous New Hire");
    EXPECT_EQ(store.flag("datatagVisible"), true);
    EXPECT_EQ(store.flag("Gold_Crash_Award"), false);
    // Unlike the crash award above, this one has no default written: it is absent until won.
    EXPECT_EQ(store.flag("achievement1"), std::nullopt);
    // The totals catch a default too many or too few that no line above names, and must be changed
    // along with the defaults.
    EXPECT_EQ(store.values.size(), 86);
    EXPECT_EQ(newbie.values.size(), 6);
}

TEST_F(Progress, AnOlderStoreGetsOnlyTheGroupsItLacks) {
    // Only the first group is marked as written. KSFO belongs to it, so its missing score stays
    // missing, while LSZH comes with a group whose flag is absent and gets its zero.
    store.values = {{"initialized", true}, {"KLAS_bt_score", 900.0}};
    SetSaves::initializeSavedData(store, newbie);
    EXPECT_EQ(store.number("KLAS_bt_score"), 900);
    EXPECT_EQ(store.number("KSFO_bt_score"), std::nullopt);
    EXPECT_EQ(store.number("LSZH_bt_score"), 0);
}

// Every group flag lost or mangled at once: the first values go only where there are none. A flag that is there
// counts as set unless it reads as false.
TEST_F(Progress, AFlagThatIsLostOrMangledCostsNoProgress) {
    struct Case {
        std::optional<Store::Value> flag;
        bool groupsWritten;
    };
    const std::vector<Case> cases{
        {std::nullopt, true}, {false, true}, {1.0, false}, {std::string("1"), false}, {std::string("true"), false}};
    // The store is carried from one case to the next, so each round sets or erases again
    // everything it checks.
    for (const auto& [flag, groupsWritten] : cases) {
        for (const std::string_view group : {"initialized", "initialized2", "initialized3", "initialized4",
                                             "initialized22", "initialized8", "initialized9"}) {
            if (flag)
                store.values[std::string(group)] = *flag;
            else
                store.values.erase(std::string(group));
        }
        store.setNumber("totalMovements", 1234);
        store.setText("rank", "Tin Pusher");
        store.setNumber("KLAS_bt_score", 900);
        store.setNumber("PANC_e_score", 62.5);
        store.setFlag("musicOn", false);
        store.setNumber("crashes", 9);
        store.setFlag("Bronze_Vorlix_Award", true);
        // Saved in the wrong type on purpose, as is the score of \"500\" below: both must still
        // read as a flag and a number.
        store.setNumber("Silver_Vorlix_Award", 1.0);
        store.setText("KJFK_bt_score", "500");
        // The probe for whether the groups were written: it comes back as 0 if they were and stays
        // absent if not.
        store.values.erase("KSFO_tt_score");
        // Unreadable as a number, yet present, so it must be kept as it is and merely count as 0.
        store.setText("CYVR_tt_score", "lots");
        // Where the flags count as set there may be nothing to write, and the restart below would
        // then lose these values.
        store.flush();

        SetSaves::initializeSavedData(store, newbie);
        store.restart();
        EXPECT_EQ(store.number("totalMovements"), 1234);
        EXPECT_EQ(store.text("rank"), "Tin Pusher");
        EXPECT_EQ(store.number("KLAS_bt_score"), 900);
        EXPECT_EQ(store.number("PANC_e_score"), 62.5);
        EXPECT_EQ(store.flag("musicOn"), false);
        EXPECT_EQ(store.number("crashes"), 9);
        EXPECT_EQ(store.flag("Bronze_Vorlix_Award"), true);
        EXPECT_EQ(store.flag("Silver_Vorlix_Award"), true);
        EXPECT_EQ(store.number("KJFK_bt_score"), 500);
        EXPECT_EQ(store.text("CYVR_tt_score"), "lots");
        EXPECT_EQ(saved::count(store, "CYVR_tt_score"), 0);
        const auto shown = testing::PrintToString(flag);
        EXPECT_EQ(store.number("KSFO_tt_score"), groupsWritten ? std::optional(0.0) : std::nullopt) << shown;
        // A flag that counts as set is left in the form it had, so 1.0 stays 1.0. The missing flag
        // is never dereferenced, as its case expects the groups to be written.
        EXPECT_EQ(store.values.at("initialized"), groupsWritten ? Store::Value(true) : *flag) << shown;
    }
}

TEST_F(Progress, OnlyABetterResultReplacesTheBest) {
    Shift shift{.airport = &KLAS, .gameMode = GameMode::timeTrial, .score = 47, .efficiency = 73.456};
    EXPECT_TRUE(SaveScore::save(store, shift));
    // An equal score is not a better one.
    EXPECT_FALSE(SaveScore::save(store, shift));
    SaveScore::saveEfficiency(store, shift);

    shift = {.airport = &KLAS, .gameMode = GameMode::continuousPlay, .score = 5000, .efficiency = 70};
    // Continuous play keeps no best score, so even 5000 is turned down and reads back as 0.
    EXPECT_FALSE(SaveScore::save(store, shift));
    EXPECT_EQ(SaveScore::getSavedScore(store, shift), 0);
    SaveScore::saveEfficiency(store, shift);

    // Nothing here calls flush, so what is found now was brought to the disk by the saves
    // themselves.
    store.restart();
    EXPECT_EQ(store.number("KLAS_tt_score"), 47);
    EXPECT_EQ(store.number("KLAS_bt_score"), 0);
    EXPECT_EQ(store.number("KLAS_e_score"), 73.456);
}

TEST_F(Progress, PromotionsComeOneMovementPastEachThreshold) {
    std::vector<int> totals;
    for (int i = 0; i < 5100; ++i)
        if (career.countMovement({.airport = &KLAS}))
            totals.push_back(career.totalMovements());
    // A promotion needs a total above the threshold: 50 movements bring none, the 51st does.
    EXPECT_THAT(totals, ElementsAre(51, 101, 201, 301, 501, 751, 1001, 1501, 2001, 3001, 4001, 5001));
    store.restart();
    EXPECT_EQ(career.rank(), "Guru");
}

TEST_F(Progress, NoRungIsSkipped) {
    // 1200 is already past several thresholds, but each movement lifts the rank by one rung only,
    // so catching up takes a movement for each.
    store.setNumber("totalMovements", 1200);
    EXPECT_EQ(career.countMovement({.airport = &KLAS})->shareId(), "achievement-trainee");
    EXPECT_EQ(career.countMovement({.airport = &KLAS})->shareId(), "achievement-licensed_but_dangerous");
}

// A saved rank that is unset or on no rung never rises, and shows as it was saved.
TEST_F(Progress, ARankOffTheLadderStaysAsItIs) {
    // Ranks match exactly: the space after \"Guru \" takes it off the ladder. An empty rank shows
    // as empty, while a missing one shows as the lowest rank.
    const std::vector<std::optional<std::string>> ranks{"Guru ", "Admiral", "", std::nullopt};
    for (const auto& odd : ranks) {
        SCOPED_TRACE(odd.value_or("no rank"));
        store.setNumber("totalMovements", 1200);
        if (odd)
            store.setText("rank", *odd);
        else
            store.values.erase("rank");
        EXPECT_EQ(career.countMovement({.airport = &KLAS}), nullptr);
        EXPECT_THAT(career.ranksHeld(), IsEmpty());
        EXPECT_EQ(career.rank(), odd.value_or("Nervous New Hire"));
        // Showing the lowest rank for a missing one must not write it to the store.
        EXPECT_EQ(store.text("rank"), odd);
    }
}

TEST_F(Progress, TimeTrialAndEfficiencyAwardsFollowTheirGoals) {
    // 99 movements in one mode and 39 in the other each stop short of their goals.
    play({&KLAS, GameMode::move100}, 99);
    play({&KLAS, GameMode::timeTrial}, 39);
    EXPECT_THAT(awardsKept(), IsEmpty());
    play({&KLAS, GameMode::timeTrial}, 70);
    career.awardEfficiency(90);
    EXPECT_THAT(awardsKept(), ElementsAre("achievement11", "achievement12", "achievement13", "achievement9"));
}

TEST_F(Progress, VorlixAwardsCountDifferentAirports) {
    // None of these three is enough for bronze: KLAS is in the wrong mode, KSFO is one plane
    // short, and CYVR, though played twice, counts as one airport.
    play({&KLAS, GameMode::continuousPlay, ContinuousPlayMode::normal}, 75);
    play({&KSFO, GameMode::continuousPlay, ContinuousPlayMode::vorlix}, 74);
    for (int twice = 0; twice < 2; ++twice)
        play({&CYVR, GameMode::continuousPlay, ContinuousPlayMode::vorlix}, 75);
    EXPECT_THAT(awardsKept(), IsEmpty());
    // Notes tell what is still to do: CYVR counts already, so silver takes 5 airports in all.
    // Likewise the senior award below lacks 2 after 4, so it takes 6.
    EXPECT_EQ(note("silver_vorlix"), "Move 75 planes in CONTINUOUS PLAY (VORLIX) MODE, at 4 airport(s).");

    play({&OMDB, GameMode::continuousPlay, ContinuousPlayMode::vorlix}, 75);
    for (const Airport* airport : allAirports().first(4))
        play({airport, GameMode::buildingTraffic}, 125);
    EXPECT_THAT(awardsKept(), ElementsAre("Bronze_Vorlix_Award", "junior_Airport_Vorlix_Award"));
    EXPECT_EQ(note("junior_airport_vorlix"), "You have completed this achievement.");
    EXPECT_EQ(note("senior_airport_vorlix"), "Move 125 planes in BUILDING TRAFFIC MODE, at 2 airport(s).");
}

TEST_F(Progress, TheTenthCrashBringsBronze) {
    for (int i = 0; i < 9; ++i)
        career.countCrash();
    EXPECT_THAT(awardsKept(), IsEmpty());
    career.countCrash();
    EXPECT_THAT(awardsKept(), ElementsAre("Bronze_Crash_Award"));
    // Ten crashes are counted, so gold comes at 50.
    EXPECT_EQ(note("gold_crash"), "Have at least 40 more crashe(s).");
}

TEST_F(Progress, EachAirportHasItsOwnMove100Flag) {
    // The numbers have gaps: 9 and 11 to 13 are won by time trial and efficiency.
    const std::map<int, const Airport*> flags{{1, &EGLL},  {2, &KSFO},  {3, &CYVR},  {4, &KJFK},
                                              {5, &LPMA},  {6, &PANC},  {7, &KLAS},  {8, &PHNL},
                                              {15, &LEBL}, {16, &OMDB}, {17, &EHAM}, {18, &LSZH}};
    for (const auto& [number, airport] : flags) {
        // Clears the award of the airport before. This alone is not flushed, so if awardMove100
        // did not flush, the restart in awardsKept() would bring the old award back.
        store.values.clear();
        career.awardMove100(*airport);
        EXPECT_THAT(awardsKept(), ElementsAre("achievement" + std::to_string(number)));
    }
}

TEST_F(Progress, NonsenseInTheStoreReadsAsSaneValues) {
    struct Case {
        Store::Value stored;
        int count;
        double efficiency;
    };
    // Negative numbers, NaN and flags read as 0, and too large ones stop at the limit. Text must
    // be a number to its end: \" 12.75\" is read, \"12 planes\" is not. Counts drop the fraction,
    // and efficiency stops at 100, so \"5e2\" gives 500 and 100.
    for (const Case& odd :
         {Case{-5.0, 0, 0}, Case{12.75, 12, 12.75}, Case{1e300, saved::largestCount, 100},
          Case{std::numeric_limits<double>::quiet_NaN(), 0, 0}, Case{std::int64_t{12}, 12, 12}, Case{true, 0, 0},
          Case{std::string("many"), 0, 0}, Case{std::string(" 12.75"), 12, 12.75}, Case{std::string("5e2"), 500, 100},
          Case{std::string("12 planes"), 0, 0}, Case{std::string("nan"), 0, 0}}) {
        // Every key gets the odd value, the rank and the group flags included, which also undoes
        // what the round before counted.
        for (auto& [key, value] : store.values)
            value = odd.stored;
        const auto* text = std::get_if<std::string>(&odd.stored);
        EXPECT_EQ(career.rank(), text ? *text : "Nervous New Hire");
        EXPECT_EQ(SaveScore::getSavedScore(store, {&KLAS}), odd.count);
        EXPECT_EQ(SaveScore::getSavedEfficiency(store, KLAS), odd.efficiency);
        career.countMovement({&KLAS});
        // The movement is added to the value as read, not as stored: -5 becomes 1, and a total at
        // the limit stays there.
        EXPECT_EQ(career.totalMovements(), std::min(odd.count + 1, saved::largestCount));
    }
    store.values.clear();
    EXPECT_TRUE(SaveScore::save(store, {.airport = &KLAS, .score = 10}));
}

// A minute of play after the last flush, whoever made it, whatever has changed is flushed.
TEST_F(Progress, AutosaveFlushesAMinuteOfPlayAfterTheLastFlush) {
    Autosave autosave(store);
    const auto flushesAfter = [&](double seconds) {
        for (int frame = 0; frame < seconds * Clock::framesPerSecond; ++frame)
            autosave.frame(true);
        return store.flushes();
    };
    const int before = store.flushes();
    career.countMovement({.airport = &KLAS});
    EXPECT_EQ(flushesAfter(59), before);
    EXPECT_EQ(flushesAfter(1), before + 1);
    store.restart();
    EXPECT_EQ(career.totalMovements(), 1);

    // Time goes on counting though nothing is flushed, which is why the next change goes out on
    // the very first frame.
    EXPECT_EQ(flushesAfter(180), before + 1) << "with nothing changed";
    career.countMovement({.airport = &KLAS});
    EXPECT_EQ(flushesAfter(1.0 / Clock::framesPerSecond), before + 2) << "at once, long after the last";

    career.countMovement({.airport = &KLAS});
    flushesAfter(30);
    // Counting a crash flushes at once and starts the minute over, so the 30 seconds before it no
    // longer count. The movement after it leaves something to flush.
    career.countCrash();
    career.countMovement({.airport = &KLAS});
    EXPECT_EQ(flushesAfter(59), before + 3) << "a minute after the crash was counted";
    EXPECT_EQ(flushesAfter(1), before + 4);
}

// A flush aside that finds the disk busy leaves the values changed, so that the next minute brings them.
TEST_F(Progress, AutosaveTriesAgainWhereTheDiskWasBusy) {
    Autosave autosave(store);
    const auto playFor = [&](double seconds) {
        for (int frame = 0; frame < seconds * Clock::framesPerSecond; ++frame)
            autosave.frame(true);
    };
    career.countMovement({.airport = &KLAS});
    store.busy = true;
    playFor(60);
    EXPECT_TRUE(store.changed());
    store.busy = false;
    playFor(60);
    store.restart();
    EXPECT_EQ(career.totalMovements(), 1);
}

// A write that failed is made again a minute after the last flush, in play or not, until one succeeds.
TEST_F(Progress, AutosaveTriesAgainAfterAFailedWriteInPlayOrNot) {
    Autosave autosave(store);
    const auto after = [&](double seconds, bool inPlay) {
        for (int frame = 0; frame < seconds * Clock::framesPerSecond; ++frame)
            autosave.frame(inPlay);
        return store.flushes();
    };
    career.countMovement({.airport = &KLAS});
    store.full = true;
    const int failing = after(60, true);
    EXPECT_TRUE(store.changed());
    // Failed attempts count as flushes too, so this shows that the write was tried again out of
    // play.
    EXPECT_EQ(after(60, false), failing + 1) << "still";
    store.full = false;
    EXPECT_EQ(after(59, false), failing + 1);
    EXPECT_EQ(after(1, false), failing + 2);
    store.restart();
    EXPECT_EQ(career.totalMovements(), 1);

    store.setNumber("receivedMessageNumber", 1);
    // Being out of play holds back ordinary changes; only a failed write is repeated there.
    EXPECT_EQ(after(180, false), failing + 2) << "what changed while still waits for play";
}

// A tool that declared the table's values to be text gives every one of them back as text.
TEST(SavedCareer, OutlivesAColumnDeclaredAsText) {
    const ScratchFolder folder;
    // Each call is one whole run of the program: the storage is opened, used and closed again on
    // return, so the next call sees only what reached the files.
    const auto start = [&folder](const std::function<void(Store&, Career&)>& play) {
        SqliteStorage storage(folder.path);
        Store& store = storage.open(saved::mainStore);
        SetSaves::initializeSavedData(store, storage.open(saved::newbieStore));
        Career career(store);
        play(store, career);
    };
    const Shift buildingTraffic{.airport = &KLAS, .gameMode = GameMode::buildingTraffic, .score = 900};
    start([&](Store& store, Career& career) {
        // One movement makes it 1234 and lifts the rank by a single rung, to Trainee.
        store.setNumber(saved::totalMovements, 1233);
        career.countMovement(buildingTraffic);
        SaveScore::save(store, buildingTraffic);
        for (int i = 0; i < 10; ++i)
            career.countCrash();
        store.setFlag(saved::musicOn, false);
    });
    // SQLite cannot alter the type of a column, so the table is copied. A column declared TEXT
    // turns the numbers put into it into text. The order matters: the old table must give up its
    // name before the new one takes it.
    for (const char* statement :
         {"ALTER TABLE store RENAME TO old", "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)",
          "INSERT INTO store SELECT key, value FROM old", "DROP TABLE old"})
        Sqlite(folder.path / (std::string(saved::mainStore) + ".sqlite")).run(statement);

    const Award& bronzeCrash = *std::ranges::find(allAwards(), "Bronze_Crash_Award", &Award::key);
    // Later runs read what earlier ones wrote back into the text column, so a value that changed a
    // little with each round would show.
    for (int run = 0; run < 3; ++run) {
        start([&](Store& store, Career& career) {
            EXPECT_EQ(career.totalMovements(), 1234) << "run " << run;
            EXPECT_EQ(career.rank(), "Trainee");
            EXPECT_EQ(SaveScore::getSavedScore(store, buildingTraffic), 900);
            EXPECT_EQ(career.tally(Feat::crashes), 10);
            EXPECT_TRUE(career.holds(bronzeCrash));
            EXPECT_FALSE(saved::isOn(store, saved::musicOn));
            // Differs in each run, so there is always something new to save.
            store.setNumber("receivedMessageNumber", run + 1);
        });
    }
}

} // namespace
} // namespace orvane
