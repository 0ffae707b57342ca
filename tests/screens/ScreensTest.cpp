/*
 * Drives the front end through simulated clicks and checks what the stage then shows, what the
 * store holds and which pages the host opened. FrontEnd inherits Session, so a test reaches the
 * game, the host and the click helpers directly. Tests that depend on saved values put them in the
 * store first and then walk to the page that reads them. The walks are ordered: a control is
 * clicked on the screen that the click before it left showing.
 */
#include "driver/Session.h"
#include "progress/SavedData.h"
#include "screens/Screen.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class FrontEnd : public testing::Test, protected Session {
protected:
    void walk(std::initializer_list<std::string_view> controls) {
        for (const auto control : controls)
            click(control);
    }

    // Looked up afresh on each call, so it follows the walk. A reference kept across a click that
    // changes screens would still mean the earlier one.
    Screen& screen() { return *game.screens.current(); }

    // Checks the current screen as a whole: its texts must fit their fields, and its controls must
    // have a point where they can be reached. The failures don't stop the test, so one run lists
    // every offender on that screen.
    void expectAllInOrder() {
        for (const TextField* text : host.stage.texts())
            EXPECT_TRUE(text->fits()) << text->get();
        for (const Stage::Control& control : host.stage.controls())
            EXPECT_TRUE(control.reachableAt) << control.name;
    }

    // Session is a base class and is built before this member, so the game exists when the
    // reference is bound.
    Store& store = game.sharedObject;
};

TEST_F(FrontEnd, EveryScreenIsReachedAndWholeWithTheLongestValues) {
    store.setText("rank", "Experienced Controller");
    store.setNumber("totalMovements", 1e300);
    for (const char* key : {"KSFO_bt_score", "KSFO_tt_score", "KSFO_e_score"})
        store.setNumber(key, 1e300);

    // Each row is a click and a text that must show afterwards. The rows form one path, so a row
    // can't be moved or dropped unless its neighbours still connect. The help page is opened twice
    // because it is left once by return_button and once by repair.
    const std::vector<std::pair<const char*, const char*>> tour{
        {"help_button", "KEYS"},
        {"return_button", "1.33"},
        {"help_button", "KEYS"},
        {"repair", "1.33"},
        {"instructions_button", "ARRIVALS"},
        {"next_button", "DEPARTURES"},
        {"next_button", "CROSSINGS AND VECTORS"},
        {"next_button", "SCORING"},
        {"play_button", "CHOOSE YOUR AIRPORT"},
        {"settingsButton", "AIRCRAFT TAG"},
        {"menu_button", "CHOOSE YOUR AIRPORT"},
        {"trophyCaseButton", "YOUR CURRENT RANK:   EXPERIENCED CONTROLLER"},
        {"menu_button", "CHOOSE YOUR AIRPORT"},
        {"achievementsButton", "4 OF 38 EARNED"},
        {"menu_button", "CHOOSE YOUR AIRPORT"},
        {"mainMenuButton", "1.33"},
        {"play_button", "CHOOSE YOUR AIRPORT"},
        {"tutorialButton", "ARRIVALS"},
    };
    for (const auto& [control, text] : tour) {
        click(control);
        // Fatal, unlike the checks after it, since the remaining clicks would start from the wrong
        // screen.
        ASSERT_TRUE(shows(text)) << control;
        expectAllInOrder();
        // A screen left alone must stand still: the sprites are taken once, five frames run, and
        // the two sets must be equal.
        const auto before = host.stage.sprites(1);
        frames(5);
        EXPECT_TRUE(host.stage.sprites(1) == before) << "something moves after " << control;
    }
}

TEST_F(FrontEnd, EachCardOpensItsAirport) {
    click("play_button");
    for (const Airport* airport : allAirports()) {
        click(airport->name);
        EXPECT_EQ(&game.airfield(), airport);
        EXPECT_TRUE(offers("TIME TRIAL"));
        // Goes back to where the next airport's card can be clicked.
        game.menuFunction();
    }
}

TEST_F(FrontEnd, LinksOpenTheirPagesAndTheWindowButtonsWork) {
    game.sites.addresses = {.makerSite = "https://maker.test", .storagePage = "https://saves.test"};
    walk({"credits_button", "help_button", "contact", "adjust", "return_button"});
    // The match is exact in number and order: five clicks open three pages, so the other two must
    // open none.
    EXPECT_THAT(host.opened,
                ElementsAre(EndsWith("/zq5/credits.html"), EndsWith("/contact.html"), "https://saves.test"));

    click("window_mode");
    EXPECT_FALSE(host.isFullScreen());
    walk({"play_button", "settingsButton"});
    EXPECT_EQ(screen().part("fullScreen").frame(), 2);
    click("fullScreenButton");
    EXPECT_TRUE(host.isFullScreen());
    EXPECT_EQ(screen().part("fullScreen").frame(), 1);
    walk({"menu_button", "exitButton"});
    EXPECT_TRUE(host.quitting);
}

TEST_F(FrontEnd, EachSwitchFlipsItsOwnKey) {
    walk({"play_button", "settingsButton"});
    const std::map<std::string, std::string> keys{{"music", "musicOn"},
                                                  {"sounds", "soundOn"},
                                                  {"voice", "voiceOn"},
                                                  {"aircraftTag", "datatagVisible"},
                                                  {"clouds", "cloudsVisible"}};
    // A key must still be on just before its own click. The map runs in order of name, so if
    // clouds also turned off musicOn, the check for music, which comes next, would fail.
    for (const auto& [clip, key] : keys) {
        EXPECT_EQ(store.flag(key), true);
        click(clip + "Button");
        EXPECT_EQ(store.flag(key), false) << key;
        EXPECT_EQ(screen().part(clip).frame(), 2) << clip;
    }
}

TEST_F(FrontEnd, TheTrophyCaseRoundsEfficiencyAndHidesNonsense) {
    // Two decimals at most: 87.456 shows as 87.46, while 62.5 gets no padding zero.
    store.setNumber("KLAS_e_score", 87.456);
    store.setNumber("LSZH_e_score", 62.5);
    store.setNumber("OMDB_bt_score", 41500);
    store.setNumber("OMDB_tt_score", -3);
    // A rank stored as a flag instead of a text must be shown as the lowest rank, just as the
    // score of -3 above must be shown as 0.
    store.setFlag("rank", true);
    walk({"play_button", "trophyCaseButton"});
    EXPECT_EQ(screen().text("e_klas").get(), "87.46");
    EXPECT_EQ(screen().text("e_lszh").get(), "62.5");
    EXPECT_EQ(screen().text("bt_omdb").get(), "41500");
    EXPECT_EQ(screen().text("tt_omdb").get(), "0");
    EXPECT_TRUE(shows("YOUR CURRENT RANK:   NERVOUS NEW HIRE"));
}

TEST_F(FrontEnd, AchievementsCatchUpAndLightWhatIsEarned) {
    store.setText("rank", "Licensed But Dangerous");
    store.setFlag("achievement13", true);
    for (const Airport* airport : allAirports().first(8))
        store.setFlag(saved::key(airport->icao, saved::continuousPlayVorlix), true);
    walk({"play_button", "achievementsButton"});

    // A tile counts as lit when it has a padlock and the padlock is hidden. Controls without one,
    // such as the menu button, drop out at the first half of the test.
    std::vector<std::string> lit;
    for (const Stage::Control& control : host.stage.controls())
        if (Clip& tile = screen().part(control.name); tile.has("padlock") && !tile.part("padlock").visible)
            lit.push_back(control.name);
    EXPECT_THAT(lit, ElementsAre("trainee", "licensed_but_dangerous", "time_trial_bronze", "time_trial_silver",
                                 "bronze_vorlix", "silver_vorlix", "gold_vorlix"));
    // The test never stored this flag, so the walk to the page must have written it as well as
    // lighting the tile.
    EXPECT_EQ(store.flag("Gold_Vorlix_Award"), true);
}

// Each note opens where the table puts its icon's, so its close button always lies the same way from there.
TEST_F(FrontEnd, EveryAwardHasANoteThatFitsWhereTheTablePutsIt) {
    std::map<std::string, Point, std::less<>> noteAt;
    for (const Rank& rank : rankLadder())
        noteAt[std::string(rank.icon)] = rank.noteAt;
    for (const Award& award : allAwards())
        noteAt[std::string(award.icon)] = award.noteAt;
    walk({"play_button", "achievementsButton"});
    std::optional<Point> closeFromNote;
    for (const Stage::Control& tile : host.stage.controls()) {
        if (tile.name == "menu_button")
            continue;
        click(tile.name);
        EXPECT_EQ(screen().text("note1").get(), tile.label);
        EXPECT_TRUE(screen().text("note1").fits() && screen().text("note2").fits()) << tile.label;
        // The open note's close button is the last control on the stage. Taking away the note's
        // own position leaves an offset: a note at (100, 200) with its button at (150, 180) gives
        // (50, -20). The first tile is compared with itself and passes; each later one is compared
        // with the tile before it.
        const Point close = host.stage.controls().back().reachableAt.value() - noteAt.at(tile.name);
        EXPECT_LT(distance(close, closeFromNote.value_or(close)), 1e-9) << tile.label;
        closeFromNote = close;
        click("Close");
    }
}

TEST_F(FrontEnd, OneNoteIsOpenAndCannotBeDraggedOutOfSight) {
    // The second tile is clicked while the first note is still open, and must replace it.
    walk({"play_button", "achievementsButton", "gold_crash", "guru"});
    EXPECT_FALSE(shows("GOLD CRASH AWARD"));
    EXPECT_TRUE(shows("Move 5000 planes and achieve the rank of Guru."));

    // The guru note is open, and guru is the last rank of the ladder, so this is where that note
    // can be taken hold of.
    const Point home = rankLadder().back().noteAt;
    host.stage.press(home);
    host.stage.move({5000, 5000});
    host.stage.release({5000, 5000});
    const auto close = host.stage.controls().back();
    ASSERT_TRUE(close.reachableAt);
    // Being reachable shows that the note stayed in view; lying this far right shows that the drag
    // did move it.
    EXPECT_GT(close.reachableAt->x, 900);
    click("Close");
    EXPECT_FALSE(shows("GURU AWARD"));
}

} // namespace
} // namespace orvane
