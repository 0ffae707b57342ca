#pragma once

#include "platform/base/Affine.h"
#include "platform/display/Picture.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace orvane {

// When a part of a control shows.
enum class Look { always, rest, hover, pressed };

// What the frames of a clip do to one of its groups.
struct Animation {
    struct Key {
        int frame;
        double value;
    };

    enum Property { x, y, rotation, scale, scaleX, scaleY, opacity, properties };

    int firstFrame = 1;
    int lastFrame = 1'000'000;
    std::array<std::vector<Key>, properties> keys; // by property, in the order of their frames

    [[nodiscard]] double valueAt(Property property, int frame, double otherwise) const;
    // Its frames show and hide what it is on, and move nothing.
    [[nodiscard]] bool onlyShowsAndHides() const {
        return std::ranges::all_of(keys, [](const std::vector<Key>& track) { return track.empty(); });
    }
};

// A drawing, or a part of one, as read from its SVG: the plan from which clips are made.
struct Drawing {
    std::string id;
    std::string label;
    Affine placement;
    double opacity = 1;
    int frameCount = 0; // 0 if it follows the frames of what it lies in
    Look look = Look::always;
    std::optional<Animation> animation;
    Box viewBox;

    // It is one of these four.
    std::shared_ptr<const Picture> picture;
    std::optional<Picture::Text> text;
    const Drawing* copyOf = nullptr;
    std::vector<Drawing> parts;

    // What a copy writes into its text fields.
    std::map<std::string, std::string> fills;
};

} // namespace orvane
