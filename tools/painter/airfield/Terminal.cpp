/*
 * Paints terminals: walls, a flat roof, plant along its rim, and a raised main roof in one of
 * several styles. `paintMainRoof` shades pixel by pixel; it measures where a point lies from the
 * nearest eave and on a grid laid along the building, and hands that `RoofPoint` to the style's
 * colour function. The style functions keep no state and just mix colours. Plant goes on before
 * the main roof, so the main roof's shadow falls over it.
 */
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Curves.h"
#include "painter/airfield/Paint.h"
#include "painter/land/Buildings.h"
#include "painter/land/Layout.h"

#include <array>

namespace orvane::painter {

namespace {

/// A point of a roof, measured from its nearest eave.
struct RoofPoint {
    Point at;
    // Negative on the rim outside the main roof, and `rise` is negative there with it.
    double in;    // from the eave
    double rise;  // 0 at the eave, 1 at the crown
    double along; // the eave
    double sun;   // 1 where the roof slopes down towards the sun, -1 away from it
    Point grid;   // along and across the building
};

/// 1 on lines `width` wide that repeat every `spacing`.
double lines(double value, double spacing, double width) {
    // `remainder` gives the distance to the nearest multiple of the spacing, on either side. With
    // spacing 9 and width 3.2, a value of 10 is 1 off and lies on a line, while 12 is 3 off and
    // doesn't. The 0.14 either way softens the edges.
    return ramp(width / 2 + 0.14, width / 2 - 0.14, std::abs(std::remainder(value, spacing)));
}

// Full sun or full shade replaces half of the colour at most: a `sun` of 0.6 mixes in 30% of the
// warm white.
Colour sloped(Colour colour, double sun) {
    return sun > 0 ? colour.mixed(rgb(0xfff8ea), sun * 0.5) : colour.mixed(rgb(0x2a3248), -sun * 0.5);
}

Colour glazing(const RoofPoint& p) {
    const Colour glass = rgb(0x2f5f80).mixed(rgb(0x9ccce0), 0.4 + 0.3 * p.sun + 0.3 * noise(p.at, 16, 51));
    // The larger of the two is taken, not the sum, so bars don't get brighter where they cross.
    return glass.mixed(rgb(0xe4e8ea), 0.7 * std::max(lines(p.along, 2.2, 0.22), lines(p.in, 2.6, 0.2)));
}

Colour vault(const RoofPoint& p, Colour colour) {
    // The slope flattens towards the crown: the light counts for 0.88 at the eave and 0.08 at the
    // top. Every eighth seam is a deep one, as 8 * 1.3 = 10.4. From a rise of 0.76 upwards the
    // roof is glass.
    const Colour metal = sloped(colour, p.sun * (1.1 - p.rise) * 0.8)
                             .lit(1 - 0.08 * lines(p.along, 1.3, 0.25) - 0.2 * lines(p.along, 10.4, 0.5));
    return metal.mixed(glazing(p), ramp(0.73, 0.76, p.rise));
}

Colour skylit(const RoofPoint& p, Colour colour) {
    const Colour panels = colour.lit(1.04 - 0.1 * std::max(lines(p.grid.x, 4.5, 0.2), lines(p.grid.y, 4.5, 0.2)));
    // Strips of glass 3.2 wide, one in 9, that begin about 2.5 in from the eave. The copy shifted
    // by 0.7 is a shadow beside them: `paintMainRoof` turns the grid so that x grows the way
    // shadows fall.
    const auto skylight = [&](Point shift) {
        return lines(p.grid.x - shift.x, 9, 3.2) * ramp(2.4, 2.7, p.in - shift.y);
    };
    return panels.lit(1 - 0.25 * skylight({0.7, 0})).mixed(glazing(p), skylight({}));
}

Colour waves(const RoofPoint& p, Colour colour) {
    // Rises from -1 to 1 over 12 units, then jumps back. At x = 5 the light is -0.5 and at x = 7
    // it's 0.5; the glass strip centred on 6 hides the jump, so the two offsets have to agree.
    const double phase = std::remainder(p.grid.x, 12) / 6;
    return sloped(colour, -phase * 0.6)
        .lit(1 - 0.07 * lines(p.grid.y, 1.4, 0.25))
        .mixed(glazing(p), lines(p.grid.x + 6, 12, 1.8) * ramp(1.2, 1.5, p.in));
}

Colour tents(const RoofPoint& p, Colour colour) {
    // Masts stand at multiples of 10 both ways, so the seams, shifted by 5, run midway between
    // them. Around a mast a dark opening fades out between 0.5 and 0.8.
    const Point fromMast{std::remainder(p.grid.x, 10), std::remainder(p.grid.y, 10)};
    return sloped(colour, -fromMast.unit().dot(shadowStep.unit()) * ramp(9, 0, fromMast.length()) * 0.8)
        .lit(1 - 0.18 * std::max(lines(p.grid.x + 5, 10, 0.3), lines(p.grid.y + 5, 10, 0.3)))
        .mixed(rgb(0x4c5a68), ramp(0.8, 0.5, fromMast.length()));
}

Colour hipped(const RoofPoint& p, Colour colour) {
    // Along a straight eave `sun` has a single value, so the brightness breaks where another eave
    // becomes the nearest. That break draws the ridges.
    return sloped(colour, p.sun * 0.55).lit(1 - 0.1 * lines(p.along, 1.1, 0.3) + 0.05 * noise(p.at, 2, 52));
}

struct RoofKind {
    const char* name;
    Colour (*colour)(const RoofPoint&, Colour);
};

// `paintMainRoof` chooses from these through `element.kind`. A new style needs a function of the
// same form and a row here, with the array's size raised.
constexpr std::array<RoofKind, 6> kinds{{{"vault", vault},
                                         {"skylights", skylit},
                                         {"waves", waves},
                                         {"tents", tents},
                                         {"hipped", hipped},
                                         {"glass", [](const RoofPoint& p, Colour) { return glazing(p); }}}};

// Without a sign: a point outside gives a positive depth too, so callers test `contains` first.
double depthIn(const Outline& roof, Point at) {
    return (nearestOn({roof}, at).at - at).length();
}

/// The main roof stands on the flat one, `rim` in from its parapet.
void paintMainRoof(Canvas& canvas, const Outline& roof, const Element& element, Colour colour) {
    const RoofKind& kind = element.kind(kinds);
    const double rim = element.number("data-rim", 3.5);
    const Shape shape{roof};
    Station axis = longestSide(roof);
    // A side may run either way, so both axes are flipped to point along the shadow. Styles can
    // then shade the same flank of whatever they repeat.
    axis.along = axis.along * (axis.along.dot(shadowStep) > 0 ? 1 : -1);
    const Point across = axis.along.right() * (axis.along.right().dot(shadowStep) > 0 ? 1 : -1);
    // About half the width of a wing, whatever the plan of the building.
    const double crown = std::max(rim + 1, 1.12 * std::abs(roof.signedArea()) / roof.length());
    canvas.shade(shape, [&](Point at, Colour below) {
        const Station eave = nearestOn(shape, at);
        const double in = (eave.at - at).length() - rim;
        // The point whose shadow would land here. Where it lies under the main roof, deeper than
        // the rim, this point is in shade.
        const Point caster = at - shadowStep * 1.6;
        const double shadow = roof.contains(caster) ? ramp(-0.3, 0.3, depthIn(roof, caster) - rim) : 0;
        // The crown is at least 1 further in than the rim, so the division by their difference
        // stays sound. A roof of 100 by 20 with a perimeter of 240 has its crown 1.12 * 2000 / 240
        // = 9.3 in.
        const RoofPoint point{at,
                              in,
                              std::min(1.0, in / (crown - rim)),
                              at.dot(eave.along),
                              (at - eave.at).unit().dot(shadowStep.unit()),
                              {(at - roof.centre()).dot(axis.along), (at - roof.centre()).dot(across)}};
        const Colour top = kind.colour(point, colour).mixed(whitePaint, 0.6 * ramp(0.6, 0.3, in));
        // Shade is mixed in first and the main roof laid over it, so the shadow shows on the rim
        // alone.
        return below.mixed(rgb(0x141a2c), shadow * 0.38)
            .mixed(top.lit(1 + 0.035 * fractal(at, 9, 3, 53)), ramp(-0.14, 0.14, in));
    });
}

// Units are 1.5 deep and sit midway across the rim: with a rim of 3.5 they cover 1.1 to 2.6 from
// the parapet. Under 3 there's no room, and nothing is painted.
void paintPlant(Canvas& canvas, const Outline& roof, double rim, Dice& dice) {
    if (rim < 3)
        return;
    for (const Station& place : roof.inset(rim / 2 + 0.1).stations(4.2)) {
        // Noise over the position makes units gather in some stretches and thin out in others.
        if (!dice.chance(0.4 + 0.5 * noise(place.at, 12, 54)))
            continue;
        paintBlock(canvas, rectangle(place, 2.8, 1.5), 0.8, rgb(0xdcdedc).lit(dice.between(0.75, 1)));
        for (const double fan : {-0.65, 0.65})
            canvas.disc(place.at + place.along * fan, 0.45, rgb(0x565c64));
    }
}

} // namespace

void paintTerminal(Canvas& canvas, const Element& element) {
    const double height = element.number("data-height", 7);
    const Colour colour = element.colour("fill", rgb(0xc4c8ca));
    Dice dice = element.dice();
    for (const Outline& footprint : element.shape)
        canvas.castShadow(footprint, height);
    for (const Outline& footprint : element.shape) {
        const Outline roof = paintWalls(canvas, footprint, height, element.colour("data-walls", rgb(0x6f9cb8)));
        paintFlatRoof(canvas, roof, colour.mixed(rgb(0x98968f), 0.7), dice);
        // This default has to match the one in `paintMainRoof`, or the plant would not fit the rim
        // left there.
        paintPlant(canvas, roof, element.number("data-rim", 3.5), dice);
        paintMainRoof(canvas, roof, element, colour);
    }
    canvas.take(element.shape);
    canvas.takeAlong(element.shape, 3);
}

} // namespace orvane::painter
