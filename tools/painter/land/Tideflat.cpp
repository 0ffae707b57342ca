#include "painter/core/DistanceField.h"
#include "painter/land/Creeks.h"
#include "painter/land/Land.h"

namespace orvane::painter {

namespace {

constexpr Colour silt = rgb(0x837e6a);
constexpr Colour sand = rgb(0xa29a7e);
/// Mud that the tide has only just left, darker and with a sheen of the sky.
constexpr Colour wetMud = rgb(0x696d62);
constexpr Colour sheen = rgb(0x9aa8a6);
/// Eelgrass lies flat in dark mats on the lower flats.
constexpr Colour eelgrass = rgb(0x566046);
constexpr Colour channelWater = rgb(0x4d7682);

/// What the tide flat brush needs to know at each point.
struct Flat {
    const DistanceField& inside;
    const DistanceField& channels;
    Colour low;
    Colour high;
};

/// The low ridges and runnels that lie along the shore: 1 on a ridge, -1 in a runnel, fading in and out.
double ridges(Point at, double fromEdge) {
    const double strength = ramp(-0.25, 0.45, noise(at, 70, 61)) * ramp(2, 14, fromEdge);
    return std::sin(fromEdge * 0.36 + 2.6 * fractal(at, 46, 2, 62)) * strength;
}

Colour flatAt(Point at, const Flat& flat, Colour below) {
    const double fromEdge = flat.inside.at(at);
    const double inChannel = flat.channels.at(at);
    const double ridge = ridges(at, fromEdge);
    const double tone = ramp(-0.35, 0.55, fractal(at, 80, 3, 63));
    Colour ground = flat.low.mixed(flat.high, 0.75 * tone + 0.2 * ramp(0.2, 0.9, ridge))
                        .mixed(wetMud, 0.3 * ramp(-0.3, -0.9, ridge))
                        .mixed(wetMud, 0.3 * ramp(70, 0, fromEdge) * ramp(-0.6, 0.3, noise(at, 110, 70)) +
                                           0.4 * ramp(14, 0, fromEdge) + 0.5 * ramp(5, 0, -inChannel));
    const double mats =
        ramp(0.45, 0.52, noise(at, 26, 64) + 0.3 * noise(at, 5, 65)) * ramp(6, 20, fromEdge) * ramp(0.3, -0.3, tone);
    // Water left standing in the runnels.
    const double pools = ramp(0.45, 0.52, noise(at, 4, 71)) * ramp(-0.3, -0.7, ridge);
    ground = ground.mixed(eelgrass, 0.45 * mats)
                 .mixed(sheen, 0.22 * ramp(0.55, 0.8, noise(at, 16, 66)) * ramp(12, 2, fromEdge))
                 .mixed(sheen, 0.4 * pools)
                 .lit(1 + 0.05 * fractal({at.x * 0.5 + at.y * 0.2, at.y * 0.5 - at.x * 0.2}, 1.6, 2, 67));
    if (inChannel > 0) {
        const Colour water = below.mixed(channelWater, 0.55).lit(1 + 0.04 * noise(at, 3, 68));
        ground = ground.mixed(water, ramp(0, 1.4, inChannel));
    }
    // The low-water line is sharp where the mud is firm and softer where it shelves.
    const double edge = 0.8 + 1.8 * ramp(-0.4, 0.6, noise(at, 30, 69));
    return ground.faded(ramp(-edge, 0.5, fromEdge));
}

} // namespace

void paintTideflat(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const Shape shape = element.roughShape(6);
    const std::vector<Colour> colours = element.colours("fill", {silt, sand});
    const DistanceField inside(shape, 8);
    const std::vector<Creek> channels =
        growCreeks(shape, {element.number("data-spacing", 40), element.number("data-width", 6)}, dice);
    Sheet beds(inside.box(), 2);
    cairo_set_fill_rule(beds.context(), CAIRO_FILL_RULE_WINDING);
    for (const Creek& channel : channels)
        beds.fill({creekBed(channel)}, {});
    const DistanceField inChannels(beds);
    const Flat flat{inside, inChannels, colours.front(), colours.back()};
    canvas.shade(inside.box(), [&](Point at, Colour below) {
        // Only where the water lies: the shore above the flat is land.
        if (canvas.isFree(at) || flat.inside.at(at) < -6)
            return below.faded(0);
        return flatAt(at, flat, below);
    });
}

} // namespace orvane::painter
