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
    // A part, which follows the frames of `timeline` unless it has its own.
    Clip(Art& art, const Drawing& drawing, Clip* timeline);

    // The nearest descendant of that id. Both throw an error that names it if there is none.
    Clip& part(std::string_view id);
    TextField& text(std::string_view id);
    [[nodiscard]] bool has(std::string_view id) const;

    [[nodiscard]] const std::string& drawing() const { return drawingName; }
    [[nodiscard]] int frame() const { return current; }
    [[nodiscard]] int frameCount() const { return frames; }
    // A playing clip steps once per game frame, and starts over after its last.
    void play();
    void stop() { playing = false; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // Runs whenever playing steps onto that frame.
    void atFrame(int frame, std::function<void()> action);

private:
    [[nodiscard]] const std::shared_ptr<const Picture>& picture() const override { return own; }
    void advance(Actions& due) override;

    void build(Art& art, const Drawing& drawing, Clip* timeline);
    void fill(Art& art, const Drawing& drawing, Clip* timeline);
    void fillIn(std::string_view field, const std::string& words);
    void show(int frame);
    [[nodiscard]] Node* find(std::string_view id) const;
    template <class T>
    T& require(std::string_view id);

    std::string drawingName;
    int frames = 1;
    int current = 1;
    bool playing = false;
    std::vector<std::pair<Node*, const Animation*>> followers;
    std::map<int, std::function<void()>> actions;
};

} // namespace orvane
