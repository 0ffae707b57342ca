#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextField.h"

#include <string_view>

namespace orvane {

class Art;

// A drawing from the art library, with its named parts and its numbered frames (see docs/ART.md).
// It starts stopped at frame 1.
class Clip : public Node {
public:
    // Throws an error that names the drawing if there is none of that name.
    Clip(Art& art, std::string_view drawing);

    // The nearest descendant of that id. Both throw an error that names it if there is none.
    Clip& part(std::string_view id);
    TextField& text(std::string_view id);
    [[nodiscard]] bool has(std::string_view id) const;

    [[nodiscard]] int frame() const;
    [[nodiscard]] int frameCount() const;
    // A playing clip steps once per game frame, and starts over after its last.
    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // Runs whenever playing steps onto that frame.
    void atFrame(int frame, std::function<void()> action);
};

} // namespace orvane
