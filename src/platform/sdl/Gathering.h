#pragma once

#include "platform/display/Stage.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace orvane {

// The shapes that travel with one node, such as the layers of an aircraft, drawn as one picture. Filtered as one,
// each pixel of it is mixed once rather than once a layer, and its layers meet as they do in the drawing.
class Gathering {
public:
    // The same sprites, each run of fully opaque shapes that travel with one node, and stood as they stand now at the
    // last frame too, made into one sprite.
    // The list given, where nothing was gathered, or one kept until the next call.
    const std::vector<Sprite>& gathered(const std::vector<Sprite>& sprites);

private:
    // A picture and where it lies within the first of its run.
    struct Member {
        const Picture* picture;
        std::array<double, 6> placing;
        friend bool operator<(const Member& one, const Member& other) {
            return std::tie(one.picture, one.placing) < std::tie(other.picture, other.placing);
        }
    };
    struct Made {
        std::shared_ptr<const Picture> picture;
        long lastUsed = 0;
    };

    std::shared_ptr<const Picture> made(const std::vector<Sprite>& sprites, std::size_t first, std::size_t end);
    void forget();

    std::vector<Sprite> out;
    std::map<std::vector<Member>, Made> pictures;
    // The runs not yet gathered, as they stood at the last frame and at this one.
    std::set<std::vector<Member>> lastSeen;
    std::set<std::vector<Member>> seen;
    long runs = 0;
};

} // namespace orvane
