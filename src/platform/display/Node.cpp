/*
 * Keeps the display tree, edited by moving a node's unique_ptr out of one child vector and into
 * another. A game frame can walk it twice: once to record poses, and once, through awake branches
 * only, to step nodes and collect the actions to run. Drawing between frames then blends from the
 * recorded pose to the current one. The ancestors of an awake node are awake too, and attaching
 * keeps that so.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace orvane {

void Node::attach(std::unique_ptr<Node> child) {
    child->parent = this;
    if (child->awake)
        wake();
    children.push_back(std::move(child));
}

// The node must have a parent; callers check that first.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::remove() {
    if (!parent)
        return;
    // The stage and the owner are looked up before detach(), which clears the parent they are
    // reached through.
    if (Stage* root = stage())
        root->retire(detach());
    else if (Node* owner = parent)
        owner->removedOffStage.push_back(detach());
}

void Node::removeChildren() {
    while (!children.empty())
        children.back()->remove();
}

void Node::bringToFront() {
    if (Node* owner = parent)
        owner->attach(detach());
}

void Node::sendToBack() {
    bringToFront();
    // The node is now last; the rotation puts it first and keeps the others in order, so b, c, a
    // becomes a, b, c.
    if (parent)
        std::rotate(parent->children.begin(), parent->children.end() - 1, parent->children.end());
}

std::size_t Node::depth() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::moveToDepth(std::size_t place) {
    Node* owner = parent;
    if (!owner)
        return;
    std::unique_ptr<Node> self = detach();
    // Restored by hand because detach() cleared it. The place counts the siblings without the
    // node, so it is the final index.
    parent = owner;
    auto& siblings = owner->children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(place, siblings.size())), std::move(self));
}

const std::shared_ptr<const Picture>& Node::picture() const {
    static const std::shared_ptr<const Picture> none;
    return none;
}

Box Node::bounds() const {
    const auto& shown = picture();
    Box box = shown ? shown->box : Box{};
    for (const auto& child : children)
        if (child->visible)
            box = united(
                box, Affine::placing(child->position, child->rotation, child->scaleX, child->scaleY)(child->bounds()));
    return box;
}

void Node::makeDraggable(std::optional<Box> limits) {
    draggable = true;
    dragLimits = limits;
}

void Node::onFrame(std::function<void()> handler) {
    frameHandler = std::move(handler);
    wake();
}

void Node::wake() {
    // Stops at the first awake node, whose ancestors are awake already.
    for (Node* node = this; node && !node->awake; node = node->parent)
        node->awake = true;
}

void Node::beginFrame(Actions& due) {
    // Queued rather than called, so handlers run after the whole walk and may change the tree
    // without upsetting these loops.
    if (frameHandler)
        due.emplace_back(this, frameHandler);
    advance(due);
    for (const auto& child : children)
        if (child->awake)
            child->beginFrame(due);
}

void Node::rememberPoses(std::vector<Node*>& level, std::vector<Node*>& next) {
    // Level by level, so that memory is asked for many nodes at once and not for one after another.
    level.assign(1, this);
    while (!level.empty()) {
        for (const Node* node : level)
            __builtin_prefetch(node->children.data());
        for (Node* node : level)
            node->rememberPose(next);
        level.swap(next);
        next.clear();
    }
}

void Node::rememberPose(std::vector<Node*>& nextLevel) {
    before = pose();
    // A later jump() clears this, and it stays cleared until the next recording.
    glides = visible;
    // What is hidden is not drawn, so its branch can wait until it shows, and glide from then on.
    forgot = !visible;
    if (forgot)
        return;
    for (const auto& child : children) {
        child->prefetch();
        nextLevel.push_back(child.get());
    }
}

Node::Pose Node::poseBetween(double share) const {
    constexpr double longestGlide = 30;
    constexpr double widestGlide = 45;
    const Pose now = pose();
    if (share >= 1 || !travels() || distance(before.position, now.position) > longestGlide)
        return now;
    // The short way round: from 350 to 10 degrees is a turn of 20, not -340.
    const double turn = std::remainder(now.rotation - before.rotation, 360);
    // A scale that is zero at either end or changes sign takes its new value at once, so a flip is
    // not drawn squashed.
    const auto scale = [share](double from, double to) { return from * to > 0 ? std::lerp(from, to, share) : to; };
    return {before.position + (now.position - before.position) * share, scale(before.scaleX, now.scaleX),
            scale(before.scaleY, now.scaleY),
            std::abs(turn) > widestGlide ? now.rotation : before.rotation + turn * share,
            std::lerp(before.opacity, now.opacity, share)};
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->isWithin(ancestor));
}

Stage* Node::stage() {
    return parent ? parent->stage() : dynamic_cast<Stage*>(this);
}

} // namespace orvane
