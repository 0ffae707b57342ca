/*
 * Runs a stage frame by frame and checks what it shows, hears and measures. runFrame() moves on by
 * one frame, and sprites(part) lists what to draw at that part of the way from the frame before to
 * the latest, so 0.5 lies halfway and 1 shows things where they stand. Each test starts with a new
 * StageRig, so nothing is carried over.
 */
#include "platform/StageRig.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Display = StageRig;

TEST_F(Display, ShortMovesGlideAndJumpsDoNot) {
    Node& node = square(stage, {100, 100});
    const auto halfwayAfter = [&](const std::function<void()>& change) {
        node.onFrame(change);
        stage.runFrame();
        return stage.sprites(0.5).at(0).placement;
    };
    // From 100 to 110 is short and shows 105 halfway; the 90 to 200 are a jump and show at once.
    // With jump() even ten units are not glided over.
    EXPECT_EQ(halfwayAfter([&] { node.position.x = 110; }).origin.x, 105);
    EXPECT_EQ(halfwayAfter([&] { node.position.x = 200; }).origin.x, 200);
    const auto jump = [&] {
        node.position.x = 210;
        node.jump();
    };
    EXPECT_EQ(halfwayAfter(jump).origin.x, 210);

    // The short way from 350 to 10 passes 0, where the x axis is (1, 0); the long way would pass
    // 180 and give -1.
    node.rotation = 350;
    EXPECT_NEAR(halfwayAfter([&] { node.rotation = 10; }).xAxis.x, 1, 1e-9) << "it turns the short way";
}

TEST_F(Display, ABranchShownAgainStartsWhereItIs) {
    Node& branch = stage.add();
    Node& leaf = square(branch, {100, 100});
    branch.visible = false;
    stage.runFrame();
    leaf.position.x = 110;
    branch.visible = true;
    EXPECT_EQ(stage.sprites(0.5).at(0).placement.origin.x, 110) << "nobody saw it at 100";
    stage.runFrame();
    // A frame has now been run with the branch in view, so the glide starts at 110 and is halfway
    // at 115.
    leaf.position.x = 120;
    EXPECT_EQ(stage.sprites(0.5).at(0).placement.origin.x, 115);
}

TEST_F(Display, WhatStartsMovingAfterALongStillnessGlidesFromWhereItWas) {
    Node* branch = &stage;
    for (int depth = 0; depth < 12; ++depth)
        branch = &branch->add();
    Node& mover = square(*branch, {100, 100});
    square(*branch, {200, 100});
    for (int frame = 0; frame < 100; ++frame)
        stage.runFrame();
    stage.add().onFrame([&] { mover.position.x += 10; }); // it hears no frames itself
    // The first move goes from 100 to 110, the second from 110 to 120, so halfway lie 105 and 115.
    for (const double expected : {105, 115}) {
        stage.runFrame();
        const std::vector<Sprite> shown = stage.sprites(0.5);
        EXPECT_EQ(shown.at(0).placement.origin.x, expected);
        EXPECT_TRUE(shown.at(0).moving);
        EXPECT_EQ(shown.at(1).placement.origin.x, 200);
        EXPECT_FALSE(shown.at(1).moving) << "so that its neighbour alone is drawn between two frames";
    }
}

TEST_F(Display, WhatMovedWhileHiddenShowsWhereItIsAndGlidesFromThere) {
    struct Case {
        const char* what;
        bool grandparent; // hidden in its stead
        int framesHidden;
    };
    for (const Case& hidden :
         {Case{"the node itself, for a frame", false, 1}, Case{"the node itself, for long", false, 40},
          Case{"its grandparent, for long", true, 40}}) {
        SCOPED_TRACE(hidden.what);
        // The cases share one stage. What the last one left must go, or its sprite would still
        // come first and its function still run.
        stage.removeChildren();
        Node& top = stage.add();
        Node& leaf = square(top.add(), {100, 100});
        Node& hide = hidden.grandparent ? top : leaf;
        stage.runFrame();
        hide.visible = false;
        stage.add().onFrame([&] { leaf.position.x += 2; });
        for (int frame = 0; frame < hidden.framesHidden; ++frame)
            stage.runFrame();
        // After 40 hidden frames of 2 each the leaf is at 180, shown there at first, and then at
        // 181 on its way to 182.
        const double hiddenAt = leaf.position.x;
        hide.visible = true;
        EXPECT_EQ(stage.sprites(0.5).at(0).placement.origin.x, hiddenAt) << "nobody saw it on its way";
        stage.runFrame();
        EXPECT_EQ(stage.sprites(0.5).at(0).placement.origin.x, hiddenAt + 1);
    }
}

TEST_F(Display, WhatGrowsOrFadesInPlaceShowsAsItIs) {
    Node& node = square(stage, {100, 100});
    node.onFrame([&] {
        node.scaleX = 2;
        node.opacity = 0.5;
    });
    stage.runFrame();
    // Blended from 1, the scale would show 1.5 and the opacity 0.75 here.
    const Sprite halfway = stage.sprites(0.5).at(0);
    EXPECT_EQ(halfway.placement.xAxis.x, 2);
    EXPECT_EQ(halfway.opacity, 0.5);
    EXPECT_FALSE(halfway.moving) << "so that nothing need be drawn between two frames";
}

TEST_F(Display, SpritesPutInPlaceOfOthersAreTheSpritesMadeAfresh) {
    Node& group = stage.add();
    for (int i = 0; i < 3; ++i)
        square(group, {i * 30.0, 0});
    Clip& glass = stage.add<Clip>(art, "glass");
    std::vector<Sprite> reused;
    // The vector still holds the sprites of the change before, while the list stays, loses the
    // three squares, alters in place and gains them again.
    for (const auto& change : std::vector<std::function<void()>>{
             [] {}, [&] { group.visible = false; }, [&] { glass.opacity = 0.5; }, [&] { group.visible = true; }}) {
        change();
        stage.sprites(1, reused);
        EXPECT_EQ(reused, stage.sprites(1));
    }
}

TEST_F(Display, ANodeRemovedDuringAFrameMissesItsTurn) {
    Node& first = stage.add();
    Node& second = stage.add();
    second.add().onFrame(note("child of second"));
    stage.add().onFrame(note("third"));
    // One node goes while its own function runs, the other before its turn, and its child with it.
    // The third must be neither skipped nor called twice.
    first.onFrame([&] {
        first.remove();
        second.remove();
    });
    stage.runFrame();
    stage.runFrame();
    EXPECT_THAT(heard, ElementsAre("third", "third"));
}

TEST_F(Display, AClipShowsItsFrames) {
    Clip& reel = stage.add<Clip>(art, "film").part("reel");
    EXPECT_THAT(stage.sprites(1), IsEmpty());
    reel.gotoAndStop(3);
    stage.runFrame();
    EXPECT_EQ(stage.sprites(1).at(0).placement.origin.x, 5);
    // A number past the end stops at the last frame, 5, which here holds nothing to draw.
    reel.gotoAndStop(99);
    EXPECT_EQ(reel.frame(), 5);
    EXPECT_THAT(stage.sprites(1), IsEmpty());
}

TEST_F(Display, FramesShowAndHideWhatTheyHoldAndLeaveANamedPartToTheCode) {
    Clip& lamp = stage.add<Clip>(art, "lamp").part("lamp");
    lamp.part("switch").position.x = 100;
    const auto shownAt = [&](int frame) {
        lamp.gotoAndStop(frame);
        std::vector<double> across;
        for (const Sprite& sprite : stage.sprites(1))
            across.push_back(sprite.placement.origin.x);
        return across;
    };
    EXPECT_THAT(shownAt(1), IsEmpty());
    EXPECT_THAT(shownAt(2), ElementsAre(30));
    EXPECT_THAT(shownAt(3), ElementsAre(30, 100));
    EXPECT_THAT(shownAt(4), IsEmpty());
    // A named part is drawn when both the frame holds it and the code lets it show.
    lamp.part("switch").visible = false;
    EXPECT_THAT(shownAt(3), ElementsAre(30)) << "the frames do not show what the code has hidden";
}

TEST_F(Display, APlayingClipLoopsAndRunsItsActions) {
    Clip& reel = stage.add<Clip>(art, "film").part("reel");
    reel.atFrame(5, note("last"));
    reel.atFrame(2, [&] { reel.stop(); });
    reel.gotoAndPlay(3);
    std::vector<int> shown;
    // From 3 the reel goes to 4, 5, 1 and 2, where its action stops it, so the fifth frame finds
    // it still at 2.
    for (int i = 0; i < 5; ++i) {
        stage.runFrame();
        shown.push_back(reel.frame());
    }
    EXPECT_THAT(shown, ElementsAre(4, 5, 1, 2, 2));
    EXPECT_THAT(heard, ElementsAre("last"));
}

TEST_F(Display, AnEditableFieldCountsCharactersAndKeepsTheKeys) {
    Clip& form = stage.add<Clip>(art, "form");
    TextField& entry = form.text("entry");
    stage.onKey = note("key");
    entry.onEnter = note("enter");
    entry.makeEditable(4);
    // The limit counts characters, not bytes: the A already there and three more make 4, so zz is
    // left out, and the newline is dropped.
    stage.type("é\n✈😀zz");
    EXPECT_EQ(entry.get(), "Aé✈😀");
    stage.keyDown(key::backspace);
    EXPECT_EQ(entry.get(), "Aé✈");
    for (int i = 0; i < 4; ++i)
        stage.keyDown(key::backspace);
    EXPECT_EQ(entry.get(), "");

    // While the form is visible the field takes P and enter for itself; once it is hidden, P goes
    // to the stage.
    stage.keyDown('P');
    stage.keyDown(key::enter);
    form.visible = false;
    stage.keyDown('P');
    EXPECT_THAT(heard, ElementsAre("enter", "key"));
}

// How far the most colourful pixel strays from grey, from 0 to 255.
int colourfulness(cairo_surface_t* pixels) {
    const unsigned char* data = cairo_image_surface_get_data(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    int most = 0;
    for (int y = 0; y < cairo_image_surface_get_height(pixels); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(pixels); ++x) {
            // The fourth byte is left out. The order of the colours does not matter to the spread,
            // and white or grey gives 0.
            const unsigned char* pixel = data + y * stride + x * 4;
            most = std::max(most, std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]}));
        }
    return most;
}

TEST_F(Display, ANameInAnyScriptIsDrawnLetterForLetter) {
    for (const char* family : {"Inter", "B612"})
        for (const char* name : {"Zoë Łukasz", "王小明", "さくら 日本語", "🛫✈️"})
            EXPECT_TRUE(engraver.measure({.text = name, .style = {.family = family}}).legible) << family << " " << name;
    EXPECT_FALSE(engraver.measure({.text = "\U000F0000"}).legible) << "no font has a letter for private use";

    // White text, but an emoji keeps its own colours.
    const Picture emoji{Picture::Text{.text = "🛫", .style = {.colour = 0xFFFFFF}}, {0, -20, 30, 10}};
    EXPECT_GT(colourfulness(engraver.rasterise(emoji, {2, 2}).pixels.get()), 100);
}

TEST_F(Display, AMissingNameIsNamed) {
    Clip form(art, "form");
    EXPECT_THAT([&] { Clip(art, "unicorn"); }, ThrowsMessage<std::runtime_error>(HasSubstr("unicorn")));
    EXPECT_THAT([&] { form.text("horn"); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("horn"), HasSubstr("form"))));
    // The form has an entry, but it is a text field and not a clip.
    EXPECT_THROW(form.part("entry"), std::runtime_error);
}

} // namespace
} // namespace orvane
