#pragma once

#include "platform/base/Graveyard.h"
#include "platform/display/TextField.h"

namespace orvane {

// Letters and digits go by their capital ASCII code, and the keypad's digits from `keypad0` on.
namespace key {
constexpr int backspace = 8;
constexpr int enter = 13;
constexpr int keypad0 = 96;
} // namespace key

// One picture of a frame, placed on the stage.
struct Sprite {
    std::shared_ptr<const Picture> picture;
    Affine placement;
    double opacity;
    bool moving;   // it is on its way, so it should not be snapped to whole pixels
    bool animated; // its scale keeps changing
    // The outermost node on its way that it goes with, if any: sprites of one traveller keep their places to each
    // other.
    const Node* traveller = nullptr;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// The root of the display tree, where the pointer, the keys and the frames come in. The back end stretches it over
// the whole window.
class Stage : public Node {
public:
    struct Control {
        std::string name;
        std::string label;
        std::optional<Point> reachableAt; // none while something covers it
    };

    Stage(Point size, Graveyard& graveyard) : size(size), graveyard(graveyard) {}

    [[nodiscard]] Point pointer() const { return pointerAt; }

    // Wherever the pointer is, after the nodes under it have heard.
    std::function<void(Point)> onPointerMove;
    std::function<void(Point)> onPointerRelease;
    std::function<void(int keyCode)> onKey;

    // For the back end. In a frame, the stage's own `onFrame` runs before all others.
    void runFrame();
    void press(Point at);
    void move(Point at);
    void release(Point at);
    void keyDown(int keyCode);
    void type(std::string_view text);

    // What shows, bottom first, that share of the way through the current frame.
    std::vector<Sprite> sprites(double share);
    // The same in place of what `shown` held, which costs least where most of it is as it was.
    void sprites(double share, std::vector<Sprite>& shown);
    [[nodiscard]] bool overControl() const { return hovered && hovered->handCursor; }
    std::vector<const TextField*> texts();
    std::vector<Control> controls();

    const Point size;
    // A back end that never draws between two frames can save the work.
    bool interpolates = true;

private:
    friend class Node;

    // A visible node that shows a picture or is a control, with all that it takes over from its ancestors.
    struct Placed {
        Node* node = nullptr;
        Node* control = nullptr;
        Affine placement;
        double opacity = 1;
        bool takesPointer = true;
        bool drawn = true;
        bool moving = false;
        bool animated = false;
        const Node* traveller = nullptr;
        bool remembered = true; // where it was at the last frame
    };

    // The last survey stays, so that the next one has room at hand.
    const std::vector<Placed>& survey(double share = 1);
    void survey(Node& node, const Placed& above, double share, std::vector<Placed>& all);
    [[nodiscard]] bool shows(Look wanted, const Node* control) const;
    static Placed hit(const std::vector<Placed>& all, Point at);
    void bubble(Node* target, std::function<void(Point)> Node::*handler);
    TextField* editable();
    void retire(std::unique_ptr<Node> node);

    Graveyard& graveyard;
    std::vector<Placed> surveyed;
    std::pair<std::vector<Node*>, std::vector<Node*>> levels; // for remembering the poses, kept for their room
    Point pointerAt{-1, -1};
    Node* hovered = nullptr;
    Node* pressed = nullptr;
    Node* dragged = nullptr;
    Point draggedFrom;
    Point pressedAt;
};

} // namespace orvane
