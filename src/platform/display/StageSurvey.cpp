#include "platform/display/Stage.h"

#include <algorithm>

namespace orvane {

std::vector<Stage::Placed> Stage::survey(double share) {
    std::vector<Placed> all;
    survey(*this, {}, share, all);
    return all;
}

void Stage::survey(Node& node, Placed placed, double share, std::vector<Placed>& all) {
    if (!node.visible)
        return;
    if (node.opaque)
        all.clear();
    const Pose now = node.poseBetween(placed.remembered ? share : 1);
    placed.node = &node;
    placed.control = node.onClick ? &node : placed.control;
    placed.placement = placed.placement * Affine::placing(now.position, now.rotation, now.scaleX, now.scaleY);
    placed.opacity *= now.opacity;
    placed.takesPointer &= node.takesPointer && node.look != Look::hover && node.look != Look::pressed;
    placed.drawn &= shows(node.look, placed.control) && placed.opacity > 0;
    placed.moving |= placed.remembered && node.travels();
    placed.animated |= node.animated;
    all.push_back(placed);
    placed.remembered &= !node.forgot;
    for (const auto& child : node.children)
        survey(*child, placed, share, all);
}

bool Stage::shows(Look wanted, const Node* control) const {
    const bool over = control && control == hovered;
    if (wanted == Look::pressed)
        return over && control == pressed;
    return wanted == Look::always || (wanted == Look::hover) == over;
}

Stage::Placed Stage::hit(const std::vector<Placed>& all, Point at) {
    const auto top = std::find_if(all.rbegin(), all.rend(), [at](const Placed& placed) {
        const auto shown = placed.takesPointer ? placed.node->picture() : nullptr;
        return shown && shown->box.contains(placed.placement.inverse()(at));
    });
    return top == all.rend() ? Placed{} : *top;
}

std::vector<Sprite> Stage::sprites(double share) {
    std::vector<Placed> all = survey(share);
    if (Node* under = hit(all, pointerAt).control; std::exchange(hovered, under) != under)
        all = survey(share);
    std::vector<Sprite> shown;
    for (const Placed& placed : all) {
        auto picture = placed.drawn ? placed.node->picture() : nullptr;
        const Box box = picture ? placed.placement(picture->box) : Box{};
        if (box.width() > 0 && box.right > 0 && box.bottom > 0 && box.left < size.x && box.top < size.y)
            shown.push_back({std::move(picture), placed.placement, placed.opacity, placed.moving, placed.animated});
    }
    return shown;
}

std::vector<const TextField*> Stage::texts() {
    std::vector<const TextField*> shown;
    for (const Placed& placed : survey())
        if (const auto* field = dynamic_cast<const TextField*>(placed.node); field && !field->get().empty())
            shown.push_back(field);
    return shown;
}

std::vector<Stage::Control> Stage::controls() {
    const std::vector<Placed> all = survey();
    std::vector<Control> shown;
    for (auto placed = all.begin(); placed != all.end(); ++placed) {
        const Node* node = placed->node;
        if (node != placed->control || !placed->takesPointer)
            continue;
        Control control{node->name, node->label};
        for (auto inner = placed; node->label.empty() && inner != all.end() && inner->node->isWithin(*node); ++inner)
            if (const auto* field = dynamic_cast<const TextField*>(inner->node))
                if (control.label.empty() || field->name == "text")
                    control.label = field->get();
        // Its middle, unless that lies between its pictures: then the middle of the first.
        auto first =
            std::find_if(placed, all.end(), [](const Placed& inner) { return inner.node->picture() != nullptr; });
        for (const Box box : {first == all.end() ? Box{} : first->placement(first->node->picture()->box),
                              placed->placement(node->bounds())}) {
            const Point centre = Point{box.left + box.right, box.top + box.bottom} * 0.5;
            if (hit(all, centre).control == node && Box{0, 0, size.x, size.y}.contains(centre))
                control.reachableAt = centre;
        }
        shown.push_back(std::move(control));
    }
    return shown;
}

} // namespace orvane
