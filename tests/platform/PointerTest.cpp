/*
 * Sends presses, moves and releases to a stage and checks which nodes hear them, and in what
 * order. Handlers made by note() write to one list, and squares of 20 by 20 make the hits easy to
 * work out by hand. Some tests count the stage's sprites instead, to see what is drawn after an
 * event.
 */
#include "platform/StageRig.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pointer = StageRig;

TEST_F(Pointer, FindsTheTopmostNodeThatTakesIt) {
    Node& lower = square(stage, {});
    Node& upper = square(stage, {});
    lower.onClick = note("lower");
    upper.onClick = note("upper");
    click({5, 5});
    upper.takesPointer = false;
    click({5, 5});
    upper.takesPointer = true;
    upper.sendToBack();
    click({5, 5});
    lower.visible = false;
    click({5, 5});
    // Past the right edge of both squares, which end at 20, so nothing is heard.
    click({25, 5});
    EXPECT_THAT(heard, ElementsAre("upper", "lower", "lower", "upper"));
}

TEST_F(Pointer, FollowsTheTurnAndScaleOfAncestors) {
    Node& group = stage.add();
    group.position = {100, 100};
    group.rotation = 90;
    group.scaleX = 2;
    square(group, {10, 0}).onClick = note("hit");
    // The group takes a point (x, y) of its own to (100 - y, 100 + 2x), so the square covers 80 to
    // 100 across and 120 to 160 down. The first point would hit if the turn were left out; the
    // others lie just past an edge.
    for (const Point outside : {Point{125, 105}, {90, 115}, {90, 165}, {75, 140}})
        click(outside);
    EXPECT_THAT(heard, IsEmpty());
    click({90, 155});
    EXPECT_THAT(heard, ElementsAre("hit"));
}

TEST_F(Pointer, PressesBubbleButOnlyTheInnermostControlIsClicked) {
    Node& outer = square(stage, {});
    Node& inner = square(outer, {30, 0});
    outer.onPress = note("outer press");
    outer.onClick = note("outer click");
    inner.onPress = note("inner press");
    inner.onClick = note("inner click");
    click({35, 5});
    EXPECT_THAT(heard, ElementsAre("inner press", "outer press", "inner click"));

    heard.clear();
    stage.press({35, 5});
    // The release is over the outer square but the press was on the inner one, so neither is
    // clicked.
    stage.release({5, 5});
    EXPECT_THAT(heard, ElementsAre("inner press", "outer press"));
}

TEST_F(Pointer, GivesAControlItsLooks) {
    stage.add<Clip>(art, "button").onClick = [] {};
    stage.move({5, 5});
    // The plain look is one sprite, hovering adds a second and pressing a third.
    EXPECT_EQ(stage.sprites(1).size(), 2);
    EXPECT_TRUE(stage.overControl());
    stage.press({5, 5});
    EXPECT_EQ(stage.sprites(1).size(), 3);
    stage.move({30, 5}); // still on the hover look, which must not hold the pointer
    EXPECT_EQ(stage.sprites(1).size(), 1);
    EXPECT_FALSE(stage.overControl());
}

TEST_F(Pointer, DragsWithinLimitsUntilTheRelease) {
    Node& panel = stage.add();
    square(panel, {});
    panel.makeDraggable(Box{0, 0, 100, 50});
    stage.press({5, 5});
    stage.move({45, 200});
    // The press took hold 5 in from the corner, so the panel would go to (40, 195), and the limit
    // holds it at 50.
    EXPECT_EQ(panel.position, (Point{40, 50}));
    // The release itself still moves the panel, to (20, 10); the move after it does not.
    stage.release({25, 15});
    stage.move({80, 40});
    EXPECT_EQ(panel.position, (Point{20, 10}));
}

TEST_F(Pointer, ANodeRemovedInItsOwnHandlerLivesUntilTheEventIsOver) {
    Node& panel = square(stage, {});
    panel.makeDraggable();
    panel.onClick = note("click");
    auto token = std::make_shared<int>();
    const std::weak_ptr alive = token;
    // The handler owns the token, so the token expires only when the node is destroyed. The calls
    // after the first remove() must still find the node alive.
    panel.onPress = [&, token = std::move(token)](Point) {
        panel.remove();
        panel.remove();
        panel.bringToFront();
        panel.sendToBack();
        panel.position.x = 1;
    };
    square(stage, {}).sendToBack();
    stage.press({5, 5});
    EXPECT_TRUE(alive.expired());
    stage.move({8, 8});
    stage.release({5, 5});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(stage.sprites(1).size(), 1);
}

TEST_F(Pointer, AStraightLineTakesOnlyTheClicksOnItsStroke) {
    square(stage, {20, 20}).onClick = note("beneath");
    Clip& rules = stage.add<Clip>(art, "rules");
    rules.part("level").onClick = note("level");
    rules.part("upright").onClick = note("upright");
    // The level line at y 60 has a stroke of 8 and takes 56 to 64, so 57 hits and 50 misses. The
    // upright at x 200 takes 196 to 204, so 197 hits and 190 misses.
    for (const Point at : {Point{30, 30}, {120, 57}, {197, 120}, {120, 50}, {190, 120}})
        click(at);
    EXPECT_THAT(heard, ElementsAre("beneath", "level", "upright"));
}

TEST_F(Pointer, NothingBeneathAnOpaqueNodeIsDrawnOrPressed) {
    square(stage, {}).onClick = note("beneath");
    Node& screen = square(stage, {100, 100});
    screen.opaque = true;
    // This point is outside the opaque square itself, yet what lies beneath is still shut off.
    click({5, 5});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(stage.sprites(1).size(), 1);
    screen.visible = false;
    click({5, 5});
    EXPECT_THAT(heard, ElementsAre("beneath"));
}

} // namespace
} // namespace orvane
