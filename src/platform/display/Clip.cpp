#include "platform/display/Clip.h"

#include "platform/display/Art.h"

#include <algorithm>
#include <numbers>
#include <span>

namespace orvane {
namespace {

void place(Node& node, const Drawing& drawing) {
    const Affine& map = drawing.placement;
    node.name = drawing.id;
    node.label = drawing.label;
    node.opacity = drawing.opacity;
    node.position = map.origin;
    node.rotation = std::atan2(map.xAxis.y, map.xAxis.x) * 180 / std::numbers::pi;
    node.scaleX = distance({}, map.xAxis);
    node.scaleY = (map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x) / node.scaleX;
}

void animate(Node& node, const Animation& animation, int frame) {
    node.visible = frame >= animation.firstFrame && frame <= animation.lastFrame;
    if (!node.visible || animation.onlyShowsAndHides())
        return;
    const double scale = animation.valueAt(Animation::scale, frame, 1);
    node.position = {animation.valueAt(Animation::x, frame, 0), animation.valueAt(Animation::y, frame, 0)};
    node.rotation = animation.valueAt(Animation::rotation, frame, 0);
    node.scaleX = scale * animation.valueAt(Animation::scaleX, frame, 1);
    node.scaleY = scale * animation.valueAt(Animation::scaleY, frame, 1);
    node.opacity = animation.valueAt(Animation::opacity, frame, 1);
}

// Shown just as it would be by the part it lies in.
bool isPlainPicture(const Drawing& part) {
    return part.picture && part.id.empty() && part.label.empty() && part.placement == Affine{} && part.opacity == 1 &&
           part.frameCount == 0 && part.look == Look::always && !part.animation;
}

} // namespace

Clip::Clip(Art& art, std::string_view drawing) : drawingName(drawing) {
    build(art, art.drawing(drawing), nullptr);
}

Clip::Clip(Art& art, const Drawing& drawing, Clip* timeline) {
    place(*this, drawing);
    look = drawing.look;
    build(art, drawing, timeline);
}

void Clip::build(Art& art, const Drawing& drawing, Clip* timeline) {
    if (!drawing.animation || !timeline) {
        fill(art, drawing, timeline);
        return;
    }
    const Animation& frames = *drawing.animation;
    // The frames move a node of their own, so the code is still free to move the part. A part without a name is
    // out of its reach, though, and where the frames only show and hide it, they can do so to the part itself: the
    // walks of the tree, many a second, then have a node less to go through, and most parts with frames are such.
    Clip& follower = drawing.id.empty() && frames.onlyShowsAndHides() ? *this : add<Clip>(art, Drawing{}, timeline);
    follower.animated = !frames.keys[Animation::scale].empty() || !frames.keys[Animation::scaleX].empty();
    timeline->followers.emplace_back(&follower, &frames);
    animate(follower, frames, 1);
    follower.fill(art, drawing, timeline);
}

void Clip::fill(Art& art, const Drawing& drawing, Clip* timeline) {
    if (drawing.copyOf) {
        fill(art, *drawing.copyOf, nullptr);
        for (const auto& [field, words] : drawing.fills)
            fillIn(field, words);
        return;
    }
    if (drawing.frameCount > 0 || !timeline) {
        frames = std::max(drawing.frameCount, 1);
        timeline = this;
    }
    own = drawing.picture;
    auto parts = std::span(drawing.parts);
    // Shapes at the bottom of a part, which come without a name, are shown by it as its own picture, beneath all the
    // rest: a node less for the walks of the tree.
    if (!own && !parts.empty() && isPlainPicture(parts.front())) {
        own = parts.front().picture;
        parts = parts.subspan(1);
    }
    for (const Drawing& part : parts) {
        if (part.text)
            place(add<TextField>(art.engraver, *part.text), part);
        else
            add<Clip>(art, part, timeline);
    }
}

void Clip::fillIn(std::string_view field, const std::string& words) {
    if (const auto dot = field.find('.'); dot != std::string_view::npos)
        part(field.substr(0, dot)).fillIn(field.substr(dot + 1), words);
    else if (field == "frame")
        show(std::stoi(words));
    else if (auto* found = dynamic_cast<TextField*>(find(field)))
        found->set(words);
}

Node* Clip::find(std::string_view id) const {
    std::vector<const Node*> level{this};
    for (std::size_t i = 0; i < level.size(); ++i) {
        for (const auto& child : level[i]->children) {
            if (child->name == id)
                return child.get();
            level.push_back(child.get());
        }
    }
    return nullptr;
}

template <class T>
T& Clip::require(std::string_view id) {
    if (auto* found = dynamic_cast<T*>(find(id)))
        return *found;
    throw std::runtime_error("there is no " + std::string(id) + " in the drawing " +
                             (drawingName.empty() ? name : drawingName));
}

Clip& Clip::part(std::string_view id) {
    return require<Clip>(id);
}

TextField& Clip::text(std::string_view id) {
    return require<TextField>(id);
}

bool Clip::has(std::string_view id) const {
    return find(id) != nullptr;
}

void Clip::play() {
    playing = true;
    wake();
}

void Clip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    play();
}

void Clip::gotoAndStop(int frame) {
    stop();
    show(frame);
}

void Clip::atFrame(int frame, std::function<void()> action) {
    actions[frame] = std::move(action);
}

void Clip::show(int frame) {
    const int last = std::exchange(current, std::clamp(frame, 1, frames));
    for (const auto& [node, animation] : followers) {
        animate(*node, *animation, current);
        if (std::abs(current - last) > 1)
            node->jump();
    }
}

void Clip::advance(Actions& due) {
    if (!playing)
        return;
    show(current % frames + 1);
    if (const auto action = actions.find(current); action != actions.end())
        due.emplace_back(this, action->second);
}

} // namespace orvane
