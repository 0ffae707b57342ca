/*
 * Spreads radar figures greedily. Each label in turn tries eight offsets from its blip, scored by
 * the area it would cover, and moves only when a place scores strictly lower than the one it has.
 */
#include "radar/Labels.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

constexpr double blipRadius = 4;
// Area off the screen counts tenfold: a 33 by 22 label lying wholly outside costs 7260, while
// covering another label entirely costs 726.
constexpr double offScreenWeight = 10;
// Right, left, above, below, then the corners.
constexpr std::array<Point, 8> places{
    {{5, -11}, {-38, -11}, {-16, -27}, {-16, 5}, {4, -26}, {4, 4}, {-37, -26}, {-37, 4}}};

Box boxAt(Point corner) {
    return {corner.x, corner.y, corner.x + BlipLabel::size.x, corner.y + BlipLabel::size.y};
}

double overlap(Box a, Box b) {
    // Both extents stop at zero, or boxes apart in both directions would multiply two negatives
    // into a false overlap.
    return std::max(0.0, std::min(a.right, b.right) - std::max(a.left, b.left)) *
           std::max(0.0, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
}

double clutter(const BlipLabel& label, Point offset, const std::vector<BlipLabel>& labels, Box screen) {
    const Box box = boxAt(label.blip + offset);
    double covered = offScreenWeight * (box.width() * box.height() - overlap(box, screen));
    for (const BlipLabel& other : labels) {
        // Compared by address, since two labels may hold equal values.
        if (&other == &label)
            continue;
        const auto [x, y] = other.blip;
        covered += overlap(box, boxAt(other.blip + other.offset)) +
                   overlap(box, {x - blipRadius, y - blipRadius, x + blipRadius, y + blipRadius});
    }
    return covered;
}

} // namespace

void spreadLabels(std::vector<BlipLabel>& labels, Box screen) {
    // There is one pass, and later labels see where earlier ones have moved, so the result depends
    // on the order of the list.
    for (BlipLabel& label : labels)
        for (const Point place : places)
            if (clutter(label, place, labels, screen) < clutter(label, label.offset, labels, screen))
                label.offset = place;
}

} // namespace orvane
