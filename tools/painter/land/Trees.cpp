/*
 * Chooses where trees stand, then paints them as ragged crowns with cast shadows. Woods scatter
 * their places over an area and tree lines step along outlines; both drop places on taken ground
 * and hand the rest to plant. plant works in two passes, shadows then crowns, over a list of
 * outlines built in the first. The table of looks ties species names, enum values and measurements
 * together by position.
 */
#include "painter/land/Trees.h"
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

#include <array>

namespace orvane::painter {

namespace {

struct SpeciesLook {
    const char* name;
    Colour dark;
    Colour light;
    Colour tips;
    // Crown radius before growth; paintWood also spaces its trees by it.
    double radius;
    // Used for the reach of the shadow, not for the crown.
    double height;
    /// How far the crown's edge is cut in between its points; 0 for a crown of round clumps.
    double notch;
};

/// In the order of `Species`.
constexpr std::array<SpeciesLook, 6> looks{{
    {"broadleaf", rgb(0x34552f), rgb(0x617a38), rgb(0x9aab5c), 2.1, 2.2, 0},
    {"spruce", rgb(0x213d30), rgb(0x37573a), rgb(0x63845a), 1.7, 3.4, 0.35},
    {"snowy-spruce", rgb(0x223a36), rgb(0x3c554b), rgb(0xdfe9f0), 1.7, 3.8, 0.4},
    {"pine", rgb(0x2e4c30), rgb(0x4b6538), rgb(0x7d9150), 1.9, 2.6, 0},
    {"palm", rgb(0x33602f), rgb(0x527a35), rgb(0x97b255), 1.9, 2.8, 0.72},
    {"scrub", rgb(0x565c3c), rgb(0x7a784a), rgb(0x9c9a66), 0.95, 0.8, 0},
}};

// A species added without a row in `looks` makes at() throw here.
const SpeciesLook& lookOf(Species species) {
    return looks.at(static_cast<std::size_t>(species));
}

Outline crown(Point at, double radius, double notch, Dice& dice) {
    Outline edge{{}, true};
    const double turn = dice.between(0, pi);
    // Sixteen points an eighth of pi apart close the circle. Odd ones are pulled in by `notch`: at
    // radius 2 and notch 0.4 they lie at 1.2 before the random factor, which gives eight spikes.
    for (int i = 0; i < 16; ++i)
        edge.points.push_back(at +
                              direction(turn + i * pi / 8) * (radius * dice.between(0.8, 1.1) * (1 - i % 2 * notch)));
    return edge;
}

void paintCrown(Canvas& canvas, const Outline& edge, const SpeciesLook& look, Colour leaf, Dice& dice) {
    const Point at = edge.centre();
    // Corner 0 is an outer point, so this carries the tree's own growth and scales the details to
    // it.
    const double radius = (edge.corner(0) - at).length();
    canvas.fill({edge}, leaf.lit(0.78));
    if (look.notch > 0) {
        canvas.fill({edge.cut(at, shadowStep * -1)}, leaf.lit(1.15));
        canvas.fill({crown(at - shadowStep * (radius * 0.2), radius * 0.55, 0.55, dice)}, leaf.mixed(look.tips, 0.6));
        return;
    }
    for (int clump = 0; clump < 7; ++clump) {
        // Steps of 2.4 radians are close to the golden angle and keep the seven clumps from lining
        // up; the radius term turns each tree differently.
        const Point step = direction(clump * 2.4 + radius * 40) * dice.between(0.2, 0.62);
        const double sun = 0.2 - 0.6 * step.dot(shadowStep) + dice.between(-0.12, 0.12);
        canvas.fill({crown(at + step * radius, radius * 0.42, 0.1, dice)}, leaf.mixed(look.tips, sun));
    }
}

} // namespace

Species speciesOf(const Element& element, Species otherwise) {
    if (!element.has("data-trees"))
        return otherwise;
    const auto* found = std::ranges::find(looks, element.text("data-trees"), &SpeciesLook::name);
    if (found == looks.end())
        throw std::runtime_error("unknown trees " + element.text("data-trees"));
    // The row number becomes the enum value, so rows and `Species` must keep the same order.
    return static_cast<Species>(found - looks.begin());
}

void plant(Canvas& canvas, const std::vector<Point>& places, Species species, Dice& dice,
           const std::vector<Colour>& foliage) {
    const SpeciesLook& look = lookOf(species);
    Shape crowns;
    for (const Point at : places) {
        const double growth = dice.between(0.65, 1.25) + 0.2 * noise(at, 25, 41);
        crowns.push_back(crown(at, look.radius * growth, look.notch, dice));
        Outline shade = crowns.back();
        // Points on the far side from the light slide further, which stretches the shadow. Where
        // the dot product equals the radius the factor is 1.05, and at its negative 0.15: a
        // broadleaf at growth 1 shifts by 2.31 or 0.33 steps.
        for (Point& point : shade.points)
            point =
                point + shadowStep * (look.height * growth * (0.6 + 0.45 * (point - at).dot(shadowStep) / look.radius));
        canvas.fill({shade}, shadowColour);
    }
    // A separate pass, since a later tree's shadow would otherwise darken crowns already painted.
    for (const Outline& edge : crowns) {
        const double share = 0.45 + 0.6 * noise(edge.centre(), 30, 40) + dice.between(-0.35, 0.35);
        paintCrown(canvas, edge, look, foliage.empty() ? look.dark.mixed(look.light, share) : dice.pick(foliage), dice);
    }
}

void paintWood(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const Species species = speciesOf(element, Species::Broadleaf);
    const double density = element.number("data-density", 1);
    std::vector<Point> places;
    // The thinner the wood, the more it clumps: the noise is weighted 0.375 at density 1 but 2.125
    // at density 0.3.
    for (const Point at : scatter(element.roughShape(3), lookOf(species).radius * 1.3, dice))
        if (canvas.isFree(at) && dice.chance(density * (1 + (1.15 - density) * 2.5 * fractal(at, 30, 2, 42))))
            places.push_back(at);
    // Dark discs under a dense wood hide bright ground between the crowns.
    if (density > 0.7 && species != Species::SnowySpruce)
        for (const Point at : places)
            canvas.disc(at, lookOf(species).radius * 1.2, lookOf(species).dark.lit(0.8).faded(0.6));
    plant(canvas, places, species, dice, element.colours("fill", {}));
}

void paintTreeLine(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    std::vector<Point> places;
    for (const Outline& line : element.shape)
        for (const Station& place : line.stations(element.number("data-spacing", 4)))
            if (canvas.isFree(place.at))
                places.push_back(place.at + dice.offset(0.4));
    plant(canvas, places, speciesOf(element, Species::Broadleaf), dice, element.colours("fill", {}));
}

} // namespace orvane::painter
