#pragma once

#include "platform/display/Drawing.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvane {

class Stage;

// A member of the display tree. It owns its children and draws them in order, the last on top. It starts on a line
// of the processor's cache, so that what the walks of the tree read of it lies on as few lines as can hold it.
class alignas(64) Node {
public:
    Node() = default;
    virtual ~Node() = default;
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
    // Its place among its siblings, 0 at the bottom.
    [[nodiscard]] std::size_t depth() const;
    // Moves it among its siblings so that it ends at that place, or on top if there are fewer.
    void moveToDepth(std::size_t place);
    [[nodiscard]] std::size_t childCount() const { return children.size(); }
    [[nodiscard]] const Node& child(std::size_t place) const { return *children.at(place); }

    // What the node and its visible children cover, in its own coordinates.
    [[nodiscard]] Box bounds() const;

    // A press on the node or on anything in it drags it until the release. `limits` confine its position.
    void makeDraggable(std::optional<Box> limits = {});

    // The next frame shows the node where it then is, without gliding there. Long moves never glide.
    void jump() { glides = false; }

    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // degrees, clockwise
    double opacity = 1;
    bool visible = true;
    bool takesPointer = true; // false lets the pointer through the node and all its children
    bool opaque = false;      // covers the whole stage, so nothing beneath it is drawn or pressed

private:
    struct Pose {
        Point position;
        double scaleX;
        double scaleY;
        double rotation;
        double opacity;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    // The walks of the tree, many a second, wait on memory more than on anything else, so what they read of a node
    // lies together at its start, beside its pose.
    bool glides = false;
    bool forgot = false;   // the poses of its branch, for it was hidden at the last frame
    bool animated = false; // its scale changes from frame to frame
    bool awake = false;
    Look look = Look::always;
    Pose before{};
    std::vector<std::unique_ptr<Node>> children;

public:
    // Makes the node a control: it shows the hand cursor and its hover and pressed looks. A click is a press and a
    // release on the same control, and goes to the innermost one alone.
    std::function<void()> onClick;

protected:
    // The picture of a clip, here beside what the walks read before it.
    std::shared_ptr<const Picture> own;

public:
    bool handCursor = true; // false for a control whose click does nothing
    // Presses and releases go to the topmost node under the pointer and then to each of its ancestors, with the
    // pointer in stage units.
    std::function<void(Point)> onPress;
    std::function<void(Point)> onRelease;
    std::string name;
    std::string label; // of a control that shows no text
    // Every game frame while the node is in the tree, shown or not, after the clips have stepped.
    void onFrame(std::function<void()> handler);

protected:
    using Actions = std::vector<std::pair<Node*, std::function<void()>>>;

    // What the node itself shows, beneath its children.
    [[nodiscard]] virtual const std::shared_ptr<const Picture>& picture() const;
    // A game frame begins. Whatever is to run because of it goes into `due`.
    virtual void advance(Actions& /*due*/) {}
    // Frames reach only the branches of the tree that have asked for them.
    void wake();

private:
    friend class Clip;
    friend class Stage;

    void attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void beginFrame(Actions& due);
    // With the room for two levels of the tree.
    void rememberPoses(std::vector<Node*>& level, std::vector<Node*>& next);
    void rememberPose(std::vector<Node*>& nextLevel);
    [[nodiscard]] Pose pose() const { return {position, scaleX, scaleY, rotation, opacity}; }
    // That share of the way from where the frame found the node to where it is. What only grows, shrinks or fades in
    // place shows as it is, so that a pulse is drawn at the game's rate and not the display's.
    [[nodiscard]] Pose poseBetween(double share) const;
    [[nodiscard]] bool travels() const {
        return glides && (before.position != position || before.rotation != rotation);
    }
    [[nodiscard]] bool isWithin(const Node& ancestor) const;
    Stage* stage();
    // Asks for the start of the node, where what the walks of the tree read of it lies: for the poses, and for the
    // survey and the sprites that follow a frame, whether it is a control and what it shows.
    void prefetch() const {
        constexpr std::size_t cacheLine = 64;
        for (std::size_t line = 0; line < 3; ++line)
            __builtin_prefetch(reinterpret_cast<const char*>(this) + line * cacheLine);
    }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> removedOffStage;
    std::function<void()> frameHandler;
    bool draggable = false;
    std::optional<Box> dragLimits;
};

} // namespace orvane
