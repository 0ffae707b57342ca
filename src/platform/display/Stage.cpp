/*
 * Drives the display tree through frames and through pointer and key input. Nodes that handlers
 * remove go to a graveyard, emptied after the handlers have run, so a handler can take away the
 * very node it runs on. Presses and releases first pass through move(), which stores the position
 * that bubble() hands to handlers.
 */
#include "platform/display/Stage.h"

#include <algorithm>

namespace orvane {

void Stage::runFrame() {
    if (interpolates)
        rememberPoses(levels.first, levels.second);
    Actions due;
    beginFrame(due);
    // An earlier action may have removed this node from the stage; its own action is then skipped.
    for (const auto& [node, action] : due)
        if (node->isWithin(*this))
            action();
    graveyard.clear();
}

void Stage::retire(std::unique_ptr<Node> node) {
    // The node is detached by now but its inner parent links remain, so this also finds a held
    // descendant.
    for (Node** held : {&hovered, &pressed, &dragged})
        if (*held && (*held)->isWithin(*node))
            *held = nullptr;
    graveyard.bury(std::move(node));
}

void Stage::press(Point at) {
    move(at);
    const Placed target = hit(survey(), at);
    hovered = pressed = target.control;
    dragged = target.node;
    while (dragged && !dragged->draggable)
        dragged = dragged->parent;
    draggedFrom = dragged ? dragged->position : Point{};
    pressedAt = at;
    bubble(target.node, &Node::onPress);
    graveyard.clear();
}

void Stage::move(Point at) {
    if (std::exchange(pointerAt, at) == at)
        return;
    if (dragged) {
        // Measured from the press, not the last move: a node at 100 pressed at 10 is at 115 when
        // the pointer reaches 25.
        Point to = draggedFrom + (at - pressedAt);
        if (const auto& limits = dragged->dragLimits)
            to = {std::max(std::min(to.x, limits->right), limits->left),
                  std::max(std::min(to.y, limits->bottom), limits->top)};
        dragged->position = to;
        dragged->jump();
    }
    if (onPointerMove)
        onPointerMove(at);
    graveyard.clear();
}

void Stage::release(Point at) {
    move(at);
    const Placed target = hit(survey(), at);
    dragged = nullptr;
    // Runs before `pressed` is read, so a release handler that removes the control also cancels
    // its click.
    bubble(target.node, &Node::onRelease);
    // A copy, because a handler may replace itself.
    if (Node* control = std::exchange(pressed, nullptr); control && control == target.control)
        std::function(control->onClick)();
    if (onPointerRelease)
        onPointerRelease(at);
    graveyard.clear();
}

void Stage::bubble(Node* target, std::function<void(Point)> Node::*handler) {
    // The parent is read after the action, so the walk ends if the handler removed the node.
    for (Node* node = target; node && node->isWithin(*this); node = node->parent)
        if (const auto action = node->*handler)
            action(pointerAt);
}

void Stage::keyDown(int keyCode) {
    // While there is an editable field it takes the keys, and onKey hears none of them.
    if (TextField* field = editable()) {
        if (keyCode == key::backspace)
            field->backspace();
        if (const auto submit = field->onEnter; submit && keyCode == key::enter)
            submit();
    } else if (onKey) {
        onKey(keyCode);
    }
    graveyard.clear();
}

void Stage::type(std::string_view text) {
    if (TextField* field = editable())
        field->type(text);
}

TextField* Stage::editable() {
    for (const Placed& placed : survey())
        if (auto* field = dynamic_cast<TextField*>(placed.node); field && field->maxCharacters > 0)
            return field;
    return nullptr;
}

} // namespace orvane
