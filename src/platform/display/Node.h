#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

// A member of the display tree. It owns its children and draws them in order, the last on top.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Makes a child on top of the others.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& added = *child;
        attach(std::move(child));
        return added;
    }

    // Leaves the tree and hears nothing more; it is destroyed once the current event or frame is over.
    void remove();
    void removeChildren();
    void bringToFront();
    void sendToBack();

    // What the node and its visible children cover, in its own coordinates.
    [[nodiscard]] Box bounds() const;

    // A press on the node or on anything in it drags it until the release. `limits` confine its position.
    void makeDraggable(std::optional<Box> limits = {});

    // The next frame shows the node where it then is, without gliding there. Long moves never glide.
    void jump();

    std::string name;
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // degrees, clockwise
    double opacity = 1;
    bool visible = true;
    bool takesPointer = true; // false lets the pointer through the node and all its children
    bool opaque = false;      // covers the whole stage, so nothing beneath it is drawn or pressed

    // Presses and releases go to the topmost node under the pointer and then to each of its ancestors, with the
    // pointer in stage units.
    std::function<void(Point)> onPress;
    std::function<void(Point)> onRelease;
    // Makes the node a control: it shows the hand cursor and its hover and pressed looks. A click is a press and a
    // release on the same control, and goes to the innermost one alone.
    std::function<void()> onClick;
    // Every game frame while the node is in the tree, shown or not, after the clips have stepped.
    std::function<void()> onFrame;

private:
    void attach(std::unique_ptr<Node> child);
};

} // namespace orvane
