#include "painter/core/DistanceField.h"
#include "painter/land/Creeks.h"
#include "painter/land/Land.h"

namespace orvane::painter {

namespace {

constexpr Colour mud = rgb(0x857b63);
constexpr Colour wetMud = rgb(0x68684f);
constexpr Colour creekWater = rgb(0x4a7280);
constexpr Colour shallows = rgb(0x8ba797);
/// Taller, greener grass lines the creeks, where the tide reaches twice a day.
constexpr Colour creekside = rgb(0x56683a);
/// Where the shore wears away, the peat shows.
constexpr Colour peat = rgb(0x5a5542);
/// Some stands of grass are browner than others, where the marsh is drowning or was burnt.
constexpr Colour dieback = rgb(0x8c7f55);

/// What a marsh brush needs to know at each point.
struct Tide {
    const DistanceField& inside;
    const DistanceField& creeks;
    Colour low;
    Colour high;
    double flats;
};

Colour grass(Point at, const Tide& tide, double fromShore, double fromCreek) {
    const double rise = 0.7 * ramp(0.5, 12, fromCreek) + 0.55 * fractal(at, 34, 3, 50) - 0.1;
    const double pond = noise(at, 10, 51) * ramp(5, 9, fromCreek) * ramp(6, 12, fromShore);
    const Point combed{at.x * 0.4 + at.y * 0.9, at.y * 0.4 - at.x * 0.9};
    const Colour sward = tide.low.mixed(tide.high, rise)
                             .mixed(dieback, 0.35 * ramp(0.1, 0.7, noise(at, 80, 59)))
                             .mixed(creekside, 0.25 * ramp(1.0, 0.1, fromCreek))
                             .mixed(peat, ramp(1.4, 0, fromShore) * ramp(-0.2, 0.5, noise(at, 20, 58)))
                             .lit(1 + 0.07 * noise(combed, 1.4, 52) + 0.06 * fractal(at, 3, 2, 53));
    return sward.mixed(mud, ramp(0.42, 0.5, pond)).mixed(creekWater.lit(1.1), ramp(0.52, 0.6, pond));
}

Colour creek(Point at, double depth) {
    return wetMud.mixed(creekWater, ramp(0.05, 0.6, depth)).lit(1 + 0.05 * noise(at, 2, 54));
}

/// Mud where the tide has gone out, `exposed` being the share of it that is bare here.
Colour flat(Point at, const Tide& tide, double offshore, Colour water, double exposed) {
    const double width = tide.flats * 1.7 * ramp(-0.25, 0.7, fractal(at, 30, 3, 55)) + 0.3;
    const double rill = ramp(0.12, 0, std::abs(fractal(at, 7, 3, 56))) * ramp(0, width * 0.4, offshore);
    const Colour bed =
        mud.mixed(wetMud, 0.55 * ramp(0, width, offshore) + 0.5 * rill).lit(1 + 0.05 * noise(at, 0.8, 57));
    // The water pales evenly towards the marsh; only the mud that it leaves is ragged.
    return water.mixed(shallows, 0.3 * ramp(tide.flats * 2.6, tide.flats * 0.4, offshore))
        .mixed(bed, exposed * ramp(width, width * 0.55, offshore));
}

Colour marshAt(Point at, const Tide& tide, Colour below) {
    const double fromShore = tide.inside.at(at);
    const double inCreek = tide.creeks.at(at);
    if (inCreek > 0) {
        const Colour channel = flat(at, tide, -fromShore, below, ramp(0.6, 0, inCreek));
        return creek(at, inCreek).mixed(channel, ramp(0.5, -2.2, fromShore));
    }
    const Colour land = grass(at, tide, fromShore, -inCreek);
    return flat(at, tide, -fromShore, below, 1).mixed(land, ramp(-0.35, 0.35, fromShore));
}

/// A creek that opens onto the shore runs on across the mud flats before it.
Creek ledOut(Creek creek, const DistanceField& inside, double length) {
    if (inside.at(creek.course.front()) > 0)
        return creek;
    const Point out = (creek.course[0] - creek.course[1]).unit();
    creek.course.insert(creek.course.begin(), creek.course[0] + out * length);
    creek.widths.insert(creek.widths.begin(), creek.widths[0]);
    return creek;
}

} // namespace

void paintMarsh(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const Shape marsh = element.roughShape(2);
    const std::vector<Colour> colours = element.colours("fill", {rgb(0x76804a), rgb(0xaaa068)});
    const double flats = element.number("data-flats", 6);
    const std::vector<Creek> creeks =
        growCreeks(marsh, {element.number("data-spacing", 22), element.number("data-width", 3.5)}, dice);

    const DistanceField inside(marsh, flats * 3);
    Sheet beds(inside.box(), 2);
    cairo_set_fill_rule(beds.context(), CAIRO_FILL_RULE_WINDING);
    for (const Creek& course : creeks)
        beds.fill({creekBed(ledOut(course, inside, flats * 1.6))}, {});
    const DistanceField inCreeks(beds);
    const Tide tide{inside, inCreeks, colours.front(), colours.back(), flats};
    canvas.shade(inside.box(), [&](Point at, Colour below) {
        if (canvas.isFree(at) && tide.inside.at(at) < 0)
            return below.faded(0);
        return marshAt(at, tide, below);
    });
}

} // namespace orvane::painter
