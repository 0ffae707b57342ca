/*
 * Joins neighbouring layers that travel together into one picture, so that they can be drawn as a
 * single sprite. Runs of opaque shapes with the same traveller are looked up by their pictures and
 * their places relative to the first of them. A group is made only if it was also met in the
 * previous run, then kept until it has gone unused for long enough. Order on the screen is kept,
 * since only sprites next to each other are joined.
 */
#include "platform/sdl/Gathering.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace orvane {
namespace {

// What is gathered but not drawn for this many frames is made again if it comes back.
constexpr long remembered = 600;

// Half-clear layers stay apart, since fading each one and fading them joined look different where
// they overlap.
bool opaqueShapes(const Sprite& sprite) {
    return std::holds_alternative<Picture::Shapes>(sprite.picture->content) && sprite.opacity >= 1;
}

bool together(const Sprite& first, const Sprite& next) {
    return next.traveller == first.traveller && opaqueShapes(next);
}

// To a millionth of a unit, so that the same layers are found again however the traveller stands.
std::array<double, 6> within(const Affine& first, const Affine& placement) {
    // The first sprite's own placement cancels out: wherever the group moves or turns as a whole,
    // these numbers stay the same.
    const Affine relative = first.inverse() * placement;
    std::array<double, 6> numbers{relative.xAxis.x, relative.xAxis.y,  relative.yAxis.x,
                                  relative.yAxis.y, relative.origin.x, relative.origin.y};
    for (double& number : numbers)
        number = std::round(number * 1e6) / 1e6;
    return numbers;
}

// The determinant is the area that a unit square covers. A leader squeezed to almost nothing has
// no usable inverse for within().
bool invertible(const Affine& placement) {
    return std::abs(placement.xAxis.x * placement.yAxis.y - placement.yAxis.x * placement.xAxis.y) > 1e-9;
}

// Each layer's names made its own, lest two drawings that name their paints alike take each other's.
std::string renamed(const std::string& svg, std::size_t layer) {
    const std::string prefix = "layer" + std::to_string(layer) + "-";
    std::string out;
    out.reserve(svg.size() + svg.size() / 8);
    // Copies up to and including the nearest mark, then puts the prefix before the name: in layer
    // 2, url(#a) becomes url(#layer2-a).
    for (std::size_t at = 0; at < svg.size();) {
        std::size_t found = std::string::npos;
        std::size_t length = 0;
        for (const std::string_view mark : {"id=\"", "url(#", "href=\"#"})
            if (const std::size_t where = svg.find(mark, at); where < found) {
                found = where;
                length = mark.size();
            }
        out.append(svg, at, found == std::string::npos ? std::string::npos : found + length - at);
        if (found == std::string::npos)
            break;
        out += prefix;
        at = found + length;
    }
    return out;
}

} // namespace

// The result is either the argument itself or a list that the next call overwrites, so it must not
// be held longer than both last.
const std::vector<Sprite>& Gathering::gathered(const std::vector<Sprite>& sprites) {
    if (++runs % remembered == 0)
        forget();
    // Where nothing travels, as in a pause, there is nothing to gather.
    if (std::ranges::none_of(sprites, &Sprite::traveller)) {
        lastSeen.clear();
        return sprites;
    }
    out.clear();
    for (std::size_t first = 0; first < sprites.size();) {
        const Sprite& leader = sprites[first];
        std::size_t end = first + 1;
        if (leader.traveller && opaqueShapes(leader) && invertible(leader.placement))
            while (end < sprites.size() && together(leader, sprites[end]))
                ++end;
        // A sprite on its own is passed on as it is. A joined one keeps the leader's placement and
        // other properties, with only the picture replaced.
        if (auto picture = end - first > 1 ? made(sprites, first, end) : nullptr) {
            Sprite one = leader;
            one.picture = std::move(picture);
            out.push_back(std::move(one));
        } else {
            out.insert(out.end(), sprites.begin() + static_cast<std::ptrdiff_t>(first),
                       sprites.begin() + static_cast<std::ptrdiff_t>(end));
        }
        first = end;
    }
    // What was met in this run is what made() compares with in the next.
    lastSeen = std::exchange(seen, {});
    return out;
}

std::shared_ptr<const Picture> Gathering::made(const std::vector<Sprite>& sprites, std::size_t first, std::size_t end) {
    const Affine& leader = sprites[first].placement;
    std::vector<Member> members;
    members.reserve(end - first);
    for (std::size_t index = first; index < end; ++index)
        members.push_back({sprites[index].picture.get(), within(leader, sprites[index].placement)});
    if (const auto known = pictures.find(members); known != pictures.end()) {
        known->second.lastUsed = runs;
        return known->second.picture;
    }
    // Layers that keep changing their places, as a pulse or a scale that grows, are drawn each on its own.
    if (!lastSeen.contains(members)) {
        seen.insert(std::move(members));
        return nullptr;
    }
    Made& found = pictures[members];
    found.lastUsed = runs;
    std::ostringstream svg;
    // The default of six digits would write 123.456789 as 123.457 and shift the layer.
    svg.precision(9);
    Picture::Shapes shapes;
    Box box{};
    for (std::size_t layer = 0; layer < members.size(); ++layer) {
        const auto& [a, b, c, d, e, f] = members[layer].placing;
        const Picture& picture = *sprites[first + layer].picture;
        const auto& drawn = std::get<Picture::Shapes>(picture.content);
        svg << "<g transform=\"matrix(" << a << ' ' << b << ' ' << c << ' ' << d << ' ' << e << ' ' << f << ")\">"
            << renamed(drawn.svg, layer) << "</g>";
        shapes.blurred |= drawn.blurred;
        // The box is in the leader's coordinates, like the joined drawing.
        box = united(box, Affine{{a, b}, {c, d}, {e, f}}(picture.box));
    }
    shapes.svg = svg.str();
    found.picture = std::make_shared<const Picture>(Picture{std::move(shapes), box});
    return found.picture;
}

// Called every 600 runs, so a picture may stay longer than that: last used in run 600, it survives
// run 1200, as 1200 < 1200 is false, and goes in run 1800.
void Gathering::forget() {
    std::erase_if(pictures, [this](const auto& entry) { return entry.second.lastUsed + remembered < runs; });
}

} // namespace orvane
