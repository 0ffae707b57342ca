/*
 * Colours the ground and models hills on it. Ground blends two colours by broad noise, then passes
 * the result through the detail function of its kind, which adds texture such as dunes or creeks.
 * Relief works on the colours already on the canvas, lighting and shading them by the slope of a
 * height computed at each point, so it has to be painted after the ground it shapes.
 */
#include "painter/core/DistanceField.h"
#include "painter/land/Land.h"

#include <array>

namespace orvane::painter {

namespace {

/// Ridges: 1 along winding lines `width` wide in noise units, 0 between them.
double veins(Point at, double size, double width, unsigned seed) {
    // The noise is near zero along winding lines, so its distance from zero serves as the distance
    // from a vein.
    return ramp(width, 0, std::abs(fractal(at, size, 4, seed)));
}

Colour desert(Point at, Colour base) {
    // Squeezed and tilted coordinates draw the noise out into long tongues. Washes use the same
    // coordinates and are multiplied by `fan`, so they run along the fans and vanish between them.
    const Point downstream{at.x * 0.2 + at.y * 0.08, at.y - at.x * 0.35 + 5 * fractal(at, 26, 3, 8)};
    const double fan = ramp(-0.1, 0.6, noise(downstream, 34, 9));
    const double wash = veins(downstream, 9, 0.16, 5) * fan;
    const double scrub = ramp(0.45, 0.8, noise(at, 1.3, 6) + 0.25 * noise(at, 24, 7) + 0.2 * fan - 0.18);
    // The difference between two nearby samples is a slope, which lights one side of each hummock
    // and darkens the other.
    const double hummocks = fractal(at + Point{0.5, 0.5}, 8, 3, 14) - fractal(at, 8, 3, 14);
    return base.mixed(rgb(0xdfcfae), wash * 0.45 + fan * 0.15)
        .lit(1 + 0.13 * hummocks)
        .mixed(rgb(0x6b6648), scrub * 0.6);
}

Colour dunes(Point at, Colour base) {
    // Crests lie 17 apart across the direction (0.8, 0.6), bent by noise. Brightness climbs to
    // +0.1 at 0.72 of the way, drops to -0.2 by 0.76 and is back to 0 at 1, so one dune joins the
    // next without a seam.
    const double phase = (at.x * 0.8 + at.y * 0.6) / 17 + 1.3 * fractal(at, 44, 2, 5);
    const double crest = phase - std::floor(phase);
    const double light =
        ramp(0, 0.72, crest) * ramp(0.76, 0.72, crest) * 0.1 - ramp(0.72, 0.76, crest) * ramp(1, 0.76, crest) * 0.2;
    return base.lit(1 + light * ramp(-0.5, 0.4, noise(at, 60, 6)));
}

Colour tufts(Point at, Colour base) {
    return base.lit(1 + 0.06 * fractal(at, 4, 2, 5));
}

/// Snow that the wind has combed into drifts, each with a sunlit flank and a shaded lee, and scoured thin in places.
Colour drifts(Point at, Colour base) {
    const auto combed = [](Point p) { return fractal({p.x * 0.3 + p.y * 0.15, p.y}, 6, 3, 5); };
    const auto drift = [](Point p) { return fractal({p.x * 0.45 + p.y * 0.2, p.y - p.x * 0.15}, 11, 3, 15); };
    const double lee = drift(at + shadowStep * 0.9) - drift(at);
    const double scoured = ramp(0.45, 0.8, noise(at, 16, 16) + 0.35 * noise(at, 2.5, 17) + 0.2 * noise(at, 60, 18));
    return base.mixed(rgb(0x8fa4c0), 0.42 * ramp(0, 0.8, combed(at)))
        .lit(1 + std::clamp(lee * 1.2, -0.12, 0.08) + 0.04 * noise(at, 45, 19))
        .mixed(rgb(0x8a8a7c), 0.3 * scoured);
}

Colour creeks(Point at, Colour base) {
    // The lesser network peaks at 0.75, short of the 0.8 where water reaches full strength, so its
    // channels stay muddier than the main ones.
    const double wet = std::max(veins(at, 42, 0.1, 5), 0.75 * veins(at, 17, 0.09, 6));
    return tufts(at, base).mixed(rgb(0x6c654c), wet).mixed(rgb(0x466a70), ramp(0.55, 0.8, wet));
}

Colour crags(Point at, Colour base) {
    // Folding the noise at zero turns smooth swells into sharp creases.
    const auto height = [](Point p) { return std::abs(fractal(p, 13, 4, 5)); };
    return base.lit(1 + std::clamp(2.2 * (height(at) - height(at + Point{0.4, 0.4})), -0.4, 0.3));
}

// `main` and `patch` are blended by broad noise, `grit` is the strength of the fine grain, and
// `detail` receives the blended colour.
struct GroundKind {
    const char* name;
    Colour main;
    Colour patch;
    double grit;
    Colour (*detail)(Point, Colour);
};

constexpr std::array<GroundKind, 8> kinds{{
    {"grass", rgb(0x6f8a4a), rgb(0x909655), 0.05, tufts},
    {"desert", rgb(0xc6ad86), rgb(0xb39976), 0.05, desert},
    {"sand", rgb(0xd9c298), rgb(0xcaa979), 0.025, dunes},
    {"beach", rgb(0xdfd0a8), rgb(0xd0bd92), 0.03, tufts},
    {"snow", rgb(0xe4eaf0), rgb(0xcfdae6), 0.012, drifts},
    {"marsh", rgb(0x6f7d48), rgb(0x968d58), 0.06, creeks},
    {"rock", rgb(0x776859), rgb(0x584c46), 0.07, crags},
    {"paved", rgb(0xa9a59b), rgb(0x95928b), 0.025, tufts},
}};

} // namespace

void paintGround(Canvas& canvas, const Element& element) {
    const GroundKind& kind = element.kind(kinds);
    const std::vector<Colour> colours = element.colours("fill", {kind.main, kind.patch});
    const Shape shape = element.roughShape(0);
    const double feather = element.number("data-feather");
    const double opacity = element.number("opacity", 1);
    const auto colourAt = [&](Point at, Colour) {
        const Colour base = colours.front().mixed(colours.back(), ramp(-0.5, 0.7, fractal(at, 110, 5, 3)));
        return kind.detail(at, base).lit(1 + kind.grit * noise(at, 0.7, 4)).faded(opacity);
    };
    // A soft edge needs a distance to the border. Noise scales that distance, so the fade is
    // ragged, yet it still starts from nothing at the border itself.
    if (feather > 0) {
        const DistanceField inside(shape, 0);
        canvas.shade(shape, [&](Point at, Colour below) {
            return colourAt(at, below).faded(ramp(0, feather, inside.at(at) * (1 + fractal(at, feather, 3))));
        });
    } else {
        canvas.shade(shape, colourAt);
    }
    if (element.has("data-island"))
        canvas.release(shape);
}

void paintRelief(Canvas& canvas, const Element& element) {
    const Shape shape = element.roughShape(3);
    const DistanceField inside(shape, 4);
    const double rise = element.number("data-rise", 50);
    const double size = element.number("data-size", 55);
    const double steepness = element.number("data-height", 25);
    const Colour rock = element.colour("fill", {0, 0, 0, 0});
    const auto height = [&](Point at) {
        const Point bent = at + Point{noise(at, size * 0.5, 8), noise(at, size * 0.5, 9)} * (size * 0.08);
        // Each octave is subtracted as an absolute value, so ridges stand where the noise crosses
        // zero, and finer octaves weigh less.
        const double ridges = 1 - 0.6 * std::abs(noise(bent, size, 10)) - 0.24 * std::abs(noise(bent, size * 0.4, 11)) -
                              0.09 * std::abs(noise(bent, size * 0.16, 12)) + 0.016 * noise(at, size * 0.05, 13);
        return steepness * ramp(0, rise, inside.at(at)) * ridges;
    };
    canvas.shade(shape, [&](Point at, Colour below) {
        const double here = height(at);
        // Positive where the ground rises along `shadowStep`; `tanh` keeps it between -1 and 1
        // however steep the slope, so light adds at most 28% and shade mixes in at most 52%.
        const double facing = std::tanh((height(at + shadowStep) - here) * 1.3);
        // Rock shows on high or steep ground. Its default alpha of 0 leaves the colour below
        // unchanged.
        const Colour surface = below.mixed({rock.r, rock.g, rock.b},
                                           rock.a * ramp(0, 0.8, 0.6 * here / steepness + 0.5 * std::abs(facing)));
        return facing > 0 ? surface.lit(1 + 0.28 * facing) : surface.mixed(rgb(0x252a40), -0.52 * facing);
    });
}

} // namespace orvane::painter
