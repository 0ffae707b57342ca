/*
 * Checks the order in which the hub's children lie over one another, and what that order means for
 * sight and for presses. Most tests turn the children into names, listed from the bottom up, and
 * compare the topmost ones after arrivals, departures, panels or popups have moved them. Others
 * render the screen with and without an aircraft to learn whether it is visible. The order depends
 * on everything raised before, so the sequence of calls in a test is part of what it checks.
 */
#include "support/DriverAllocations.h"
#include "support/GameTest.h"
#include "support/ScratchFolder.h"

#include "aircraft/Tools.h"
#include "levels/CountdownTimer.h"
#include "popups/LevelBeginPopup.h"
#include "popups/LevelOverPopup.h"
#include "screens/HighScore.h"
#include "screens/Screen.h"

#include <cairo.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// What lies where in the hub's display, as a player would name it.
class StackingTest : public GameTest {
protected:
    std::string nameOf(const Node& node) {
        const auto& views = game.playfield.aircraftViews();
        // The views are matched by address, and a view's index in the list is also its aircraft's
        // slot number.
        if (const auto view = std::ranges::find(views, &node); view != views.end())
            return "aircraft " + std::to_string(view - views.begin());
        const std::map<const Node*, std::string> fixed{{&game.playfield.bg, "picture"},
                                                       {&game.playfield.markers, "markers"},
                                                       {&game.playfield.clouds, "clouds"},
                                                       {&game.infoBar, "bar"}};
        if (const auto found = fixed.find(&node); found != fixed.end())
            return found->second;
        if (node.name == "smallRadar" || node.name == "largeRadar")
            return node.name == "smallRadar" ? "small radar" : "large radar";
        if (dynamic_cast<const PanelSuper*>(&node))
            return "panel";
        if (dynamic_cast<const Screen*>(&node) || dynamic_cast<const HighScore*>(&node))
            return "screen";
        if (dynamic_cast<const LevelOverPopup*>(&node))
            return "result";
        if (dynamic_cast<const LevelBeginPopup*>(&node))
            return "question";
        if (dynamic_cast<const CountdownTimer*>(&node))
            return "clock";
        const std::map<std::string, std::string> drawings{{"RunwayArrow", "arrow"}, {"ScoreFloater", "floater"},
                                                          {"BorderMask", "mask"},   {"Popup", "bubble"},
                                                          {"OkayPopup", "note"},    {"Alert_quit", "quit"}};
        const auto* clip = dynamic_cast<const Clip*>(&node);
        // A child that nothing recognises becomes "?", so it shows up in a failed comparison
        // rather than being left out.
        return clip && drawings.contains(clip->drawing()) ? drawings.at(clip->drawing()) : "?";
    }

    // From the bottom up.
    std::vector<std::string> stack() {
        std::vector<std::string> names;
        for (std::size_t place = 0; place < game.childCount(); ++place)
            names.push_back(nameOf(game.child(place)));
        return names;
    }

    std::vector<std::string> top(std::size_t count) {
        const std::vector<std::string> all = stack();
        // Asking for more than there are gives the whole stack. The names keep their order, so the
        // last one is the topmost.
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end()};
    }

    // The colours a player sees within 12 units of that place.
    std::vector<std::uint32_t> seenAround(Point at) {
        const std::filesystem::path file = scratch.path / "shot.png";
        const DriverAllocations unnamed;
        // The shot has one pixel for each unit of the playfield, so a place on the field can be
        // used directly as a pixel position.
        host.shot(file, static_cast<int>(playfield.width()), static_cast<int>(playfield.height()));
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> shot(
            cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
        const unsigned char* data = cairo_image_surface_get_data(shot.get());
        const int stride = cairo_image_surface_get_stride(shot.get());
        std::vector<std::uint32_t> colours;
        constexpr int reach = 12;
        // Rows are found by the stride, which cairo may make longer than the width times 4. The
        // mask drops the top byte and keeps the colour; a reach of 12 gives 25 by 25, or 625
        // values.
        for (int y = static_cast<int>(at.y) - reach; y <= static_cast<int>(at.y) + reach; ++y)
            for (int x = static_cast<int>(at.x) - reach; x <= static_cast<int>(at.x) + reach; ++x)
                colours.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF);
        return colours;
    }

    // Whether the aircraft shows where it is: a shot with it and one without it differ there.
    bool seen(const Aircraft& aircraft) {
        AircraftView& view = *game.playfield.aircraftViews().at(aircraft.arrayPos);
        const std::vector<std::uint32_t> with = seenAround(aircraft.body.position);
        // No frame runs between the two shots, so the hidden view is the only thing that can make
        // them differ. It is shown again before returning, as later checks need it.
        view.visible = false;
        const std::vector<std::uint32_t> without = seenAround(aircraft.body.position);
        view.visible = true;
        return with != without;
    }

    ScratchFolder scratch;

    // One from the south-west, then one from the east.
    Aircraft& arrival() {
        // The choice depends on the fleet being empty, so only the first call in a fresh sandbox
        // brings the one from the south-west.
        return arrive(game.fleet.inPlay().empty() ? "KLAS_Arrival_01R" : "KLAS_Arrival_25L", "B737");
    }
};

TEST_F(StackingTest, TheHubIsLaidFromThePictureUpToTheBorderMask) {
    std::vector<std::string> expected{"picture", "markers"};
    // All 40 slots have a view in the stack from the start, whether or not an aircraft is using
    // them.
    for (int slot = 0; slot < 40; ++slot)
        expected.push_back("aircraft " + std::to_string(slot));
    for (const char* name : {"clouds", "bar", "small radar", "large radar", "arrow", "screen", "floater", "mask"})
        expected.emplace_back(name);
    EXPECT_THAT(stack(), ElementsAreArray(expected));

    // High goes beneath the two topmost children, low just above the markers.
    game.screens.removeAll();
    game.setAircraftIndex(slot(5), Depth::high);
    EXPECT_THAT(top(3), ElementsAre("aircraft 5", "floater", "mask"));
    game.setAircraftIndex(slot(5), Depth::low);
    // Places count from 0, so 2 is the first above the picture and the markers.
    EXPECT_EQ(stack().at(2), "aircraft 5");
}

TEST_F(StackingTest, AnArrivalFliesHighBeneathTheCloudsTheRadarsAndTheBarUntilItsThreshold) {
    sandbox("KLAS");
    Aircraft& first = arrival();
    // Its route puts it high; then, as it enters, the clouds, the radars and the bar go on top.
    EXPECT_THAT(top(7), ElementsAre("floater", "aircraft 0", "mask", "clouds", "small radar", "large radar", "bar"));
    arrival();
    // Going high also brings the mask to the top. The second aircraft lands beneath the large
    // radar and the bar, the mask goes over them, and then the clouds, the radars and the bar rise
    // once more, which leaves both aircraft directly beneath the mask.
    EXPECT_THAT(top(8), ElementsAre("floater", "aircraft 0", "aircraft 1", "mask", "clouds", "small radar",
                                    "large radar", "bar"));
    ASSERT_TRUE(until([&] { return first.flightPhase == FlightPhase::landing_roll; }));
    EXPECT_EQ(stack().at(2), "aircraft 0");
}

// The time-trial clock is a plain child of the hub: what rises as an arrival enters goes over it as in any mode.
TEST_F(StackingTest, ADepartureGoesHighAsItRotatesInEveryMode) {
    for (const ModeChoice* mode : {&timeTrial, &buildingTraffic}) {
        SCOPED_TRACE(mode->label);
        startLevel(KLAS, *mode);
        autopilot = true;
        const auto climbing = [&] {
            return std::ranges::any_of(game.fleet.inPlay(), [](const Aircraft* aircraft) {
                return aircraft->flightPhase == FlightPhase::climbout;
            });
        };
        ASSERT_TRUE(until(climbing, 10));
        // The list is kept in a variable because the iterator found in it has to point into a
        // range that is still alive. The search cannot come back empty, since the wait ended on
        // the same condition.
        const std::vector<Aircraft*> inPlay = game.fleet.inPlay();
        const Aircraft& rotated = **std::ranges::find_if(
            inPlay, [](const Aircraft* aircraft) { return aircraft->flightPhase == FlightPhase::climbout; });
        // Arrivals have put the clouds, the radars and the bar on top since the last aircraft went high.
        EXPECT_THAT(top(6), ElementsAre("clouds", "small radar", "aircraft " + std::to_string(rotated.arrayPos),
                                        "large radar", "bar", "mask"));
        // Switched off before the next mode's level starts, so each pass begins by hand.
        autopilot = false;
    }
}

TEST_F(StackingTest, AnArrivalFliesBeneathTheSmallRadarInEveryMode) {
    for (const ModeChoice* mode : {&buildingTraffic, &timeTrial}) {
        SCOPED_TRACE(mode->label);
        startLevel(KLAS, *mode);
        frames(230);
        const Aircraft& first = arrive("KLAS_Arrival_01R", "B737");
        frames(120);
        instruct(first, "25R");
        // The second arrival comes after the first was given its new route, so its entry raises
        // the radars last.
        const Aircraft& second = arrive("KLAS_Arrival_01R", "B747");
        frames(270);
        // Being unseen proves something only where the radar lies, so the position is confirmed
        // first.
        ASSERT_LT(distance(second.body.position, {1030, 626}), 15);
        EXPECT_FALSE(seen(second));
    }
}

// Two arrivals in the air, then whatever is opened, then each of the slots goes high in turn.
struct OpenCase {
    std::string what;
    std::function<void()> open;
    // Slots are sent high in this order, and the order can change the result.
    std::vector<int> goingHigh;
    // Listed from the bottom up and compared only as far as its own length, so a case names just
    // the layers it cares about.
    std::vector<std::string> top;
};

TEST_F(StackingTest, AnAircraftThatGoesHighKeepsBeneathWhatThePlayerReadsOrAnswers) {
    const auto panel = [this] { select(1); };
    const auto bubble = [this] { game.messages.openPopup("Here they come."); };
    const std::vector<OpenCase> cases{
        {"nothing", [] {}, {0}, {"clouds", "small radar", "aircraft 0", "large radar", "bar", "mask"}},
        {"a panel", panel, {0}, {"large radar", "aircraft 0", "bar", "panel", "mask"}},
        {"a panel, then the bubble",
         [&] {
             panel();
             bubble();
         },
         {0},
         {"bar", "aircraft 0", "panel", "bubble", "mask"}},
        // The second would go over the bubble.
        {"the bubble, then a panel",
         [&] {
             // Once aircraft 0 has gone high, the two topmost are the panel and the mask. Going
             // just beneath those would put aircraft 1 between the bubble and the panel, so the
             // bubble has to hold it down as well.
             bubble();
             panel();
         },
         {0, 1},
         {"bar", "aircraft 0", "aircraft 1", "bubble", "panel", "mask"}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox("KLAS");
        arrival();
        arrival();
        c.open();
        for (const int goingHigh : c.goingHigh)
            game.setAircraftIndex(slot(goingHigh), Depth::high);
        EXPECT_THAT(top(c.top.size()), ElementsAreArray(c.top));
    }
}

// Aircraft take no press: one made on an aircraft goes to whatever lies beneath it.
TEST_F(StackingTest, AnAircraftShowsOverTheRadarOnceItGoesHighThereAndThePressGoesToTheRadar) {
    sandbox("KLAS");
    Aircraft& aircraft = arrival();
    frames(270);
    // Confirms that the aircraft is under the radar, as both the hidden and the visible check are
    // about that place.
    ASSERT_LT(distance(aircraft.body.position, {1017, 626}), 15);
    EXPECT_FALSE(seen(aircraft)) << "beneath the radar, which rose as it entered";
    select(0);
    click("01L");
    frames(1);
    EXPECT_TRUE(seen(aircraft)) << "its new route put it high";
    clickAt(aircraft.body.position);
    EXPECT_FALSE(game.panels.isOpenFor(aircraft));
    // The press went through the aircraft to the small radar and swapped it for the large one.
    EXPECT_TRUE(offers("largeRadar"));
}

TEST_F(StackingTest, AnAircraftThatGoesHighOverAPanelLeavesItsButtonsToThePlayer) {
    sandbox("KLAS");
    Aircraft& first = arrival();
    arrival();
    Aircraft& second = arrival();
    frames(8);
    select(first.arrayPos);
    game.messages.openPopup("Here they come.");
    const auto controls = host.stage.controls();
    const auto slower = std::ranges::find(controls, "SLOWER", &Stage::Control::label);
    ASSERT_NE(slower, controls.end());
    ASSERT_TRUE(slower->reachableAt);
    // Both positions are moved onto the button, so the picture and the aircraft's own position
    // agree.
    second.pos = second.body.position = *slower->reachableAt;
    // Two aircraft have to go high. The first lands beneath the panel and the bubble and brings
    // the mask to the top; the two topmost are then the bubble and the mask, so the second ends
    // above the panel and covers its button.
    game.setAircraftIndex(slot(1), Depth::high);
    game.setAircraftIndex(second, Depth::high);
    frames(1);
    ASSERT_TRUE(seen(second)) << "it covers the button";
    const double speed = first.speedAssigned;
    clickAt(*slower->reachableAt);
    EXPECT_FALSE(game.panels.isOpenFor(second));
    // The speed that drops is that of the aircraft whose panel is open, so the press reached
    // SLOWER and not the aircraft drawn over it.
    EXPECT_LT(first.speedAssigned, speed);
}

// Each typing lays the shadow and the picture over the parts the aircraft has, its runway tag among them.
TEST_F(StackingTest, AnAircraftsTagLiesBeneathItsShadowAndPicture) {
    sandbox("KLAS");
    const Aircraft& aircraft = arrival();
    frames(250);
    const AircraftView& view = *game.playfield.aircraftViews().at(aircraft.arrayPos);
    std::vector<std::string> parts;
    for (std::size_t place = 0; place < view.childCount(); ++place)
        parts.push_back(dynamic_cast<const Clip&>(view.child(place)).drawing());
    // The first child is the lowest. A part that is no Clip would make the cast above throw, and
    // so fail the test.
    EXPECT_THAT(parts, ElementsAre("Datatag", "TestAircraft_Shadow2", aircraft.type->picture));
    EXPECT_TRUE(view.child(0).visible);
}

TEST_F(StackingTest, WhatRisesAsAnArrivalEntersStaysBeneathAnOpenPanel) {
    sandbox("KLAS");
    arrival();
    select(0);
    arrival();
    // With no panel open the clouds, the radars and the bar end above the mask; here they stop
    // beneath the panel, and the mask stays on top.
    EXPECT_THAT(top(8), ElementsAre("aircraft 0", "aircraft 1", "clouds", "small radar", "large radar", "bar", "panel",
                                    "mask"));
}

TEST_F(StackingTest, ARadarThatIsSwappedRisesBeneathTheBubble) {
    sandbox("KLAS");
    arrival();
    game.messages.openPopup("Here they come.");
    click("smallRadar");
    // The bar was above both radars until the swap, so finding it beneath them shows that they
    // rose, and the bubble is where they stopped.
    EXPECT_THAT(top(4), ElementsAre("bar", "small radar", "large radar", "bubble"));
}

} // namespace
} // namespace orvane
