/*
 * Paints water, rivers, shoals, surf and drifting ice, mostly point by point from the distance to
 * a shore or line. Lakes, seas and rivers go through flood, which claims their ground on the
 * canvas. Shoals and floes appear only on claimed ground, so the water beneath them must be
 * painted earlier. Surf along a shore and surf on a separate line share one breaker pattern, and
 * open water and shoals share one ripple pattern.
 */
#include "painter/core/DistanceField.h"
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

#include <array>

namespace orvane::painter {

namespace {

struct WaterKind {
    const char* name;
    Colour shallow;
    Colour deep;
    Colour shore;
    // Distance from the shore at which the colour is about 83% of the way to `deep`, before noise.
    double shelf;
    double beach;
    // Width of the breaker band; 0 means no surf.
    double surf;
    double ripple;
};

constexpr std::array<WaterKind, 7> kinds{{
    {"lake", rgb(0x5f8c88), rgb(0x325d72), rgb(0x77795a), 10, 1, 0, 0.025},
    {"sea", rgb(0x58a5a8), rgb(0x1d4f78), rgb(0xdccca2), 60, 6, 7, 0.06},
    {"ocean", rgb(0x2f8597), rgb(0x143c66), rgb(0x524841), 36, 3, 8, 0.08},
    {"bay", rgb(0x74978b), rgb(0x34647a), rgb(0x948a6e), 55, 2, 0, 0.04},
    {"lagoon", rgb(0x8ed6c6), rgb(0x2499ad), rgb(0xe6dab4), 40, 3, 0, 0.035},
    {"silty", rgb(0x8a917a), rgb(0x557474), rgb(0x766e58), 16, 2, 0, 0.03},
    {"ice", rgb(0xd2e0ea), rgb(0x9dbdd3), rgb(0xeff3f7), 16, 2, 0, 0.015},
}};

constexpr Colour foam = rgb(0xf1f6f4);

/// How white the water is `depth` units from where waves break over a band `width` wide.
double breakers(Point at, double depth, double width) {
    // Distance counted in band widths, bent by noise so that the crests do not run parallel to the
    // shore.
    const double out = depth / width + 0.3 * fractal(at, 14, 3, 20);
    // The cosine repeats every 0.48 widths, so the sea's band of 7 has a crest about every 3.4
    // units. The second factor breaks crests into stretches.
    const double crests = ramp(0.1, 0.95, std::cos(out * 13)) * ramp(-0.4, 0.4, noise(at, 19, 21));
    // Adds a white edge where the waves land and fades everything out by 1.4 widths. Callers stop
    // at 2 widths, which leaves room for the bending.
    return std::min(1.0, crests + ramp(0.3, 0, out)) * ramp(1.4, 0.3, out) * (0.7 + 0.3 * noise(at, 0.9, 22));
}

double ripples(Point at) {
    // Turned and squeezed on one axis, which draws the ripples out into long wavelets.
    const Point wind{at.x * 0.9 + at.y * 0.5, (at.y * 0.9 - at.x * 0.5) * 0.3};
    return (noise(wind, 1.1, 23) + 0.6 * noise(wind, 4, 24)) * (0.7 + 0.5 * noise(at, 70, 25));
}

void flood(Canvas& canvas, const Element& element, const Shape& shape) {
    const WaterKind& kind = element.kind(kinds);
    const std::vector<Colour> colours = element.colours("fill", {kind.shallow, kind.deep});
    const Colour shore = element.colour("data-shore", kind.shore);
    const double shelf = element.number("data-shelf", kind.shelf);
    const double beach = element.number("data-beach", kind.beach);
    const double surf = element.number("data-surf", kind.surf);
    // The margin has to hold the sand outside the water: for the sea it is 12, and sand stops by
    // 9.3.
    const DistanceField depths(shape, beach * 2);
    canvas.shade(depths.box(), [&](Point at, Colour below) {
        // Positive in the water and negative on land.
        const double depth = depths.at(at);
        if (depth < -beach * 1.5 - 0.3)
            return below.faded(0);
        // Over earlier water there is no shore: the two run together.
        if (!canvas.isFree(at) && depth < 0)
            return below.faded(0);
        // Sand darkens towards the waterline as if wet. The extra 0.1 keeps the ramp from having
        // no length when the beach is 0.
        const Colour sand = shore.lit(1 - 0.16 * ramp(-beach * 0.4 - 0.1, 0, depth) + 0.04 * noise(at, 0.8));
        if (depth < -0.3)
            return sand.faded(ramp(-0.5, 0.5, depth + beach * (1 + 0.4 * fractal(at, 16, 3))));
        // With a shelf of 60 and no noise, depth 20 gives 0.45 and depth 60 gives 0.83.
        const double deep = 1 - std::exp(-1.8 * depth / shelf * (1 + 0.55 * fractal(at, 50, 4, 26)));
        Colour water =
            colours.front().mixed(colours.back(), deep).lit(1 + kind.ripple * ripples(at) + 0.04 * noise(at, 130, 27));
        // Where waters meet, the new one fades in over the old without sand or foam, so no seam
        // shows.
        if (!canvas.isFree(at))
            return water.faded(ramp(-1, 3.5, depth));
        // Depth can be slightly negative here, so the test on `surf` is what keeps a width of 0
        // out of the division in breakers.
        if (depth < surf * 2 && surf > 0)
            water = water.mixed(foam, breakers(at, depth, surf));
        return sand.mixed(water, ramp(-0.3, 0.6, depth));
    });
    // Claimed only after shading, because the shader reads free ground as land; claimed sooner,
    // the water would take itself for earlier water and lose its beach.
    canvas.take(shape);
    canvas.takeAlong(shape, beach * 2);
}

/// Floes lose their corners as they jostle.
Outline blunted(const Outline& floe, Dice& dice) {
    Outline worn{{}, true};
    // Each side gives two points, one near either end, and the corner between sides is dropped. A
    // side of 10 keeps points at 1.2 to 3.5 and 6.5 to 8.8, so a square becomes an octagon.
    for (std::size_t i = 0; i < floe.sides(); ++i)
        for (const double share : {dice.between(0.12, 0.35), dice.between(0.65, 0.88)})
            worn.points.push_back(floe.corner(i) + (floe.corner(i + 1) - floe.corner(i)) * share);
    return worn;
}

struct ShoalKind {
    const char* name;
    Colour bed;
    Colour marks;
    double size;
    // Marks run as thin lines instead of spreading in patches.
    bool isChannelled;
};

constexpr std::array<ShoalKind, 3> shoals{{
    {"flats", rgb(0x968d76), rgb(0x5f7f80), 38, true},
    {"reef", rgb(0x86cdbb), rgb(0x44776e), 8, false},
    {"sandbar", rgb(0xc9d2ae), rgb(0x8cc0b2), 26, false},
}};

} // namespace

void paintWater(Canvas& canvas, const Element& element) {
    flood(canvas, element, element.roughShape(2));
}

void paintRiver(Canvas& canvas, const Element& element) {
    // Each course is flooded and claimed in turn, so a tributary meets the earlier course as water
    // and runs into it without a bank.
    for (const Outline& course : element.shape)
        flood(canvas, element,
              {ribbon(course, element.number("stroke-width", 10)).roughened(element.number("data-rough", 1.5))});
}

void paintShoal(Canvas& canvas, const Element& element) {
    const ShoalKind& kind = element.kind(shoals);
    const std::vector<Colour> colours = element.colours("fill", {kind.bed, kind.marks});
    const Shape shape = element.roughShape(4);
    const DistanceField inside(shape, 0);
    const double feather = element.number("data-feather", 14);
    canvas.shade(shape, [&](Point at, Colour) {
        const double pattern = fractal(at, kind.size, 4, 30);
        // Noise near zero traces winding lines, which serve as channels; the other kinds mark the
        // areas where it is high.
        const double marked =
            kind.isChannelled ? ramp(0.08, 0.01, std::abs(pattern)) : ramp(0, 0.3, pattern + 0.3 * noise(at, 36));
        const Colour bed =
            colours.front().mixed(colours.back(), marked * 0.85).lit(1 + 0.03 * ripples(at) + 0.06 * noise(at, 28));
        // Opacity stops at 0.85, so the water still tints the bed, and the pattern makes the
        // feathered edge uneven.
        return bed.faded(canvas.isFree(at) ? 0 : 0.85 * ramp(0, feather, inside.at(at) * (1 + pattern)));
    });
}

void paintSurf(Canvas& canvas, const Element& element) {
    const double width = element.number("stroke-width", 8);
    Sheet mask(bounds(element.shape).grown(width * 2).within(playfield.grown(20)), 2);
    // A thin stroke in a mask gives distances from the line itself, so the surf spreads to both
    // sides of it.
    mask.stroke(element.roughShape(2), 1, {});
    const DistanceField line(mask);
    canvas.shade(line.box(), [&](Point at, Colour) {
        const double away = -line.at(at);
        return foam.faded(away < width * 2 ? breakers(at, away, width) * ramp(-0.8, 0.2, noise(at, 30, 31)) : 0);
    });
}

void paintFloes(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const double size = element.number("data-size", 16);
    const double density = element.number("data-density", 0.55);
    const Box box = bounds(element.shape).grown(size);

    // How far out from the shore each point lies: ice freezes fast to the shore and piles up along it.
    Sheet land(box.within(playfield.grown(40)), 2);
    // Free ground is drawn opaque and water clear, so the field built from this sheet measures
    // from the coast.
    land.shade(land.box(), [&](Point at, Colour) { return canvas.isFree(at) ? Colour{} : Colour{}.faded(0); });
    const DistanceField coast(land);
    const auto offshore = [&](Point at) { return -coast.at(at); };

    // The tide drives the pack along the shore in streaks, with open leads between; how close it lies at a point.
    const auto packing = [&](Point at) {
        // Squeezing y makes the noise change slowly that way, which draws the pack out into
        // streaks.
        const Point streaked{at.x + 6 * noise(at, 40, 33), at.y * 0.26};
        return std::clamp(density + 0.55 * fractal(streaked, 30, 3, 32) + 0.3 * noise(at, 90, 34) +
                              0.4 * ramp(50, 8, offshore(at)),
                          0.0, 1.0);
    };

    // Slush and grease ice between the floes, thickest where the pack is.
    canvas.shade(box, [&](Point at, Colour) {
        // Past the outline, ice is still allowed within 20 units of the shore, so the fast belt is
        // not cut off there.
        if (canvas.isFree(at) || (!contains(element.shape, at) && offshore(at) > 20))
            return Colour{}.faded(0);
        const double pack = packing(at);
        const double slush = pack * (0.35 + 0.5 * ramp(-0.3, 0.6, noise(at, 2.5, 35)) + 0.25 * noise(at, 0.8, 36));
        const double rubble = fractal(at, 5, 3, 37);
        const Colour fast = rgb(0xd2d9dc)
                                .mixed(rgb(0x8a8e84), 0.3 + 0.35 * rubble)
                                .mixed(rgb(0x5e6a70), 0.6 * ramp(0.08, 0.0, std::abs(noise(at, 9, 40))));
        const double belt = ramp(17 + 10 * noise(at, 25, 38), 8, offshore(at));
        return rgb(0xa9b8be).mixed(fast, belt).faded(std::max(0.75 * slush, belt));
    });

    // A floe breaks into pieces of every size, from cakes as wide as a field to brash, and the wider the floe the
    // rarer it is.
    Shape shadows;
    struct Floe {
        Outline edge;
        Colour top;
    };
    std::vector<Floe> floes;
    // Divided twice: each plate picks one piece size for itself, so floes of like size lie
    // together.
    for (const Outline& plate :
         divide(frameAround(element.shape, 1.45), {1.45, size * 3, size * 2.2, 0.6}, dice).parcels) {
        const double pack = packing(plate.centre());
        // An even draw in the exponent favours small sizes. At size 16 it gives about 2.9 to 48,
        // and up to half as much again where the pack is full.
        const double piece = size * std::exp(dice.between(-1.7, 1.1) + 0.4 * pack);
        for (Outline floe :
             divide(plate, {dice.between(0, pi), piece, piece * dice.between(0.5, 1), 0.7}, dice).parcels) {
            const Point centre = floe.centre();
            const double here = packing(centre);
            // The chance falls to nothing at a packing of about 0.09, which leaves open leads, and
            // reaches one near 0.96.
            if (!contains(element.shape, centre) || canvas.isFree(centre) || floe.length() < 2.5 ||
                !dice.chance(here * 1.15 - 0.1) || offshore(centre) < 3)
                continue;
            // Loose ice shrinks more and so shows wider gaps: at a packing of 0.5 a floe loses
            // between 4% and 29.5%.
            const double shrink = 1 - dice.between(0.04, 0.12) - 0.35 * (1 - here) * dice.between(0, 1);
            for (Point& point : floe.points)
                point = centre + (point - centre) * shrink;
            // Small cakes grind round; a wide floe keeps the broken edges it cracked along.
            const bool isWide = floe.length() > 55;
            floe = blunted(isWide ? floe : blunted(floe, dice), dice)
                       .roughened(isWide ? 1.6 : std::min(1.0, floe.length() * 0.015));
            const double silt = dice.chance(0.35) ? dice.between(0.2, 0.65) : dice.between(0, 0.15);
            const Colour top = rgb(0xd8e0e7)
                                   .mixed(rgb(0x9aa4a8), dice.between(0, 0.45))
                                   .mixed(rgb(0x8a8678), silt)
                                   .lit(1 + 0.05 * noise(centre, 40, 39));
            shadows.push_back(floe.moved(shadowStep * 0.7));
            floes.push_back({floe, top});
        }
    }
    // Shadows go down together before the first floe, so none falls across a neighbour's top.
    canvas.fill(shadows, shadowColour.faded(0.5));
    for (const auto& [edge, top] : floes) {
        canvas.fill({edge}, top.lit(0.8));
        // The darker rim left outside the face reads as thickness. It is 3% of the outline's
        // length, capped at 0.7, so small cakes keep a face.
        const Outline face = edge.inset(std::min(0.7, edge.length() * 0.03));
        canvas.fill({face}, top);
        canvas.fill({face.cut(face.centre(), shadowStep * -1).inset(0.3)}, top.mixed(rgb(0xf6f9fb), 0.35).faded(0.5));
    }
}

} // namespace orvane::painter
