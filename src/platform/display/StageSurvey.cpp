/*
 * Walks the display tree depth first into one flat list, bottom picture first, and answers the
 * stage's questions from it. Each entry carries what a node takes over from its ancestors:
 * placement, opacity, control and motion. Drawing, the list of texts and the list of controls all
 * start from such a survey, which refills the one shared `surveyed` list, so a reference to it
 * shows the latest walk only. Which looks are drawn depends on `hovered` and `pressed`, and
 * `sprites` brings `hovered` up to date itself.
 */
#include "platform/display/Stage.h"

#include <algorithm>

namespace orvane {

const std::vector<Stage::Placed>& Stage::survey(double share) {
    surveyed.clear();
    survey(*this, {}, share, surveyed);
    return surveyed;
}

void Stage::survey(Node& node, const Placed& above, double share, std::vector<Placed>& all) {
    if (!node.visible)
        return;
    // An opaque node hides what was gathered before it, so those entries go. `above` stays valid,
    // since it refers to a copy held by the caller and not to an entry of the list.
    if (node.opaque)
        all.clear();
    // Below a node that has no remembered pose there is nothing to travel from, so the whole
    // branch is taken at its present pose.
    const bool travels = above.remembered && node.travels();
    const Pose now = travels ? node.poseBetween(share) : node.pose();
    Placed placed{.node = &node,
                  .control = node.onClick ? &node : above.control,
                  .placement = above.placement * Affine::placing(now.position, now.rotation, now.scaleX, now.scaleY),
                  .opacity = above.opacity * now.opacity,
                  .takesPointer =
                      above.takesPointer && node.takesPointer && node.look != Look::hover && node.look != Look::pressed,
                  .moving = above.moving || travels,
                  .animated = above.animated || node.animated,
                  .traveller = above.traveller ? above.traveller
                               : travels       ? &node
                                               : nullptr,
                  .remembered = above.remembered && !node.forgot};
    placed.drawn = above.drawn && shows(node.look, placed.control) && placed.opacity > 0;
    // What is looked for in the survey shows or is pressed; the branches that only hold those are many.
    if (placed.control == &node || node.picture())
        all.push_back(placed);
    // All the children are asked for at once, not each as the one before is done.
    for (const auto& child : node.children)
        child->prefetch();
    for (const auto& child : node.children)
        survey(*child, placed, share, all);
}

// With the pointer over the control, `hover` shows and `rest` does not; away from it, the other
// way round. `pressed` needs the control to be both hovered and pressed, and shows on top of
// `hover` without replacing it.
bool Stage::shows(Look wanted, const Node* control) const {
    const bool over = control && control == hovered;
    if (wanted == Look::pressed)
        return over && control == pressed;
    return wanted == Look::always || (wanted == Look::hover) == over;
}

// Searches from the top down. The topmost picture decides even if it belongs to no control, and so
// it shields the controls beneath it. `drawn` plays no part here: a `rest` look that hovering has
// hidden still holds the pointer, which keeps the control from flickering between its looks.
Stage::Placed Stage::hit(const std::vector<Placed>& all, Point at) {
    const auto top = std::find_if(all.rbegin(), all.rend(), [at](const Placed& placed) {
        if (!placed.takesPointer)
            return false;
        const auto& shown = placed.node->picture();
        return shown && shown->box.contains(placed.placement.inverse()(at));
    });
    return top == all.rend() ? Placed{} : *top;
}

std::vector<Sprite> Stage::sprites(double share) {
    std::vector<Sprite> shown;
    sprites(share, shown);
    return shown;
}

void Stage::sprites(double share, std::vector<Sprite>& shown) {
    const std::vector<Placed>& all = survey(share);
    // A new control under the pointer changes which looks are drawn, so the survey is made again;
    // `all` refers to the same list and sees the result.
    if (Node* under = hit(all, pointerAt).control; std::exchange(hovered, under) != under)
        survey(share);
    std::size_t count = 0;
    for (const Placed& placed : all) {
        if (!placed.drawn)
            continue;
        const auto& picture = placed.node->picture();
        const Box box = picture ? placed.placement(picture->box) : Box{};
        if (!(box.width() > 0 && box.right > 0 && box.bottom > 0 && box.left < size.x && box.top < size.y))
            continue;
        if (count == shown.size())
            shown.emplace_back();
        // Field by field, for the picture to be shared anew only where it has changed.
        Sprite& sprite = shown[count++];
        sprite.picture = picture;
        sprite.placement = placed.placement;
        sprite.opacity = placed.opacity;
        sprite.moving = placed.moving;
        sprite.animated = placed.animated;
        sprite.traveller = placed.traveller;
    }
    shown.resize(count);
}

std::vector<const TextField*> Stage::texts() {
    std::vector<const TextField*> shown;
    for (const Placed& placed : survey())
        if (const auto* field = dynamic_cast<const TextField*>(placed.node); field && !field->get().empty())
            shown.push_back(field);
    return shown;
}

std::vector<Stage::Control> Stage::controls() {
    const std::vector<Placed>& all = survey();
    std::vector<Control> shown;
    for (auto placed = all.begin(); placed != all.end(); ++placed) {
        const Node* node = placed->node;
        if (node != placed->control || !placed->takesPointer)
            continue;
        Control control{node->name, node->label};
        // Descendants directly follow their control in the list, so the search ends at the first
        // entry outside it. A field named "text" wins over one found earlier.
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
            // The middle of the whole is tried second and overwrites that of the first picture
            // where both can be hit. Had the search above found a picture of some later node, this
            // test would turn it down.
            if (hit(all, centre).control == node && Box{0, 0, size.x, size.y}.contains(centre))
                control.reachableAt = centre;
        }
        shown.push_back(std::move(control));
    }
    return shown;
}

} // namespace orvane
