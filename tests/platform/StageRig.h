/*
 * Gives the display tests a stage of 400 by 300 and a folder of small SVG drawings to put on it.
 * The drawings are written while the fixture is being built, before the art that reads from their
 * folder; handlers made by note() then add to one list that a test compares at its end.
 */
#pragma once

#include "platform/display/Art.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/sdl/CairoEngraver.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace orvane {

// A bare stage with a few drawings of its own, and a list of what the handlers heard.
struct StageRig : testing::Test {
    Clip& square(Node& parent, Point position) {
        Clip& added = parent.add<Clip>(art, "square");
        added.position = position;
        return added;
    }

    // The handler takes any arguments, so one note serves both onClick, which passes none, and
    // onPress, which passes a point.
    auto note(const std::string& what) {
        return [this, what](auto...) { heard.push_back(what); };
    }

    void click(Point at) {
        stage.press(at);
        stage.release(at);
    }

    // Called from the initializer of art, so it may use only members declared above that one.
    const std::filesystem::path& withDrawings() {
        const auto draw = [this](const std::string& name, const std::string& content) {
            share.write("art/" + name + ".svg", R"(<svg viewBox="0 0 20 20">)" + content + "</svg>");
        };
        draw("square", R"(<rect width="20" height="20"/>)");
        draw("glass", R"(<rect width="20" height="20" fill="#d04020" fill-opacity="0.5"/>)");
        draw("button", R"(<rect width="20" height="20"/><rect data-state="hover" width="40" height="20"/>
                          <rect data-state="pressed" width="20" height="10"/>)");
        draw("film", R"(<g id="reel" data-frame-count="5">
                          <g data-frames="2-4" data-keys="2: x 0 4: x 10"><rect width="5" height="5"/></g></g>)");
        // The longer delimiter is needed because the transform's closing bracket and quote would
        // end a plain raw string.
        draw("lamp", R"svg(<g id="lamp" data-frame-count="4">
                          <g transform="translate(30 0)" data-frames="2-3"><rect width="5" height="5"/></g>
                          <g id="switch" data-frames="3"><rect width="5" height="5"/></g></g>)svg");
        // Written without draw(), as it has a view box and a stroke of its own.
        share.write("art/rules.svg", R"svg(<svg viewBox="0 0 400 300" stroke="red" stroke-width="8">
            <path id="level" d="M100 60H140"/><line id="upright" x1="200" y1="100" x2="200" y2="140"/></svg>)svg");
        draw("form", R"(<text id="entry" y="20">A</text>)");
        return share.path;
    }

    // The order of these members matters: the drawings go into share, art takes the engraver, and
    // the stage takes the graveyard.
    ScratchFolder share;
    CairoEngraver engraver;
    Art art{withDrawings(), engraver};
    Graveyard graveyard;
    Stage stage{{400, 300}, graveyard};
    std::vector<std::string> heard;
};

} // namespace orvane
