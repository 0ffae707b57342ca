/*
 * Draws the plan as a dark map, layer by layer on a new sheet that reaches 300 units beyond the
 * playfield. Land fills everything first, then one walk through the tree adds water, islands,
 * rivers and motorways. Rings, the playfield's frame and a darkening towards the outside follow.
 * The runways take a second walk after that, so the darkening does not dim them.
 */
#include "painter/RadarMap.h"

namespace orvane::painter {

namespace {

constexpr Colour land = rgb(0x102840);
constexpr Colour water = rgb(0x071120);
constexpr Colour edge = rgb(0x2c5c80);
constexpr Colour accent = rgb(0x3fd2f2);

// A parent is drawn before its children, so an island within a water element lies on top of it.
void drawGeography(Sheet& map, const Element& element) {
    if (element.brush == "water" || element.has("data-island")) {
        map.fill(element.shape, element.brush == "water" ? water : land);
        map.stroke(element.shape, 5, edge);
    } else if (element.brush == "river") {
        // The edge is a wider stroke under the water: a river 10 wide gets 16 below it, which
        // leaves 3 showing on each bank.
        map.stroke(element.shape, element.number("stroke-width", 10) + 6, edge);
        map.stroke(element.shape, element.number("stroke-width", 10), water);
    } else if (element.brush == "road" && element.text("data-kind") == "motorway") {
        map.stroke(element.shape, 5, edge.faded(0.45));
    }
    for (const Element& child : element.children)
        drawGeography(map, child);
}

void drawRunways(Sheet& map, const Element& element) {
    if (element.brush == "runway") {
        map.stroke(element.shape, 34, accent.faded(0.16));
        map.stroke(element.shape, 15, rgb(0xa9dcec));
    }
    for (const Element& child : element.children)
        drawRunways(map, child);
}

} // namespace

Sheet radarMap(const Element& plan, double pixelsPerUnit) {
    Sheet map(playfield.grown(300), pixelsPerUnit);
    const Point centre = playfield.high * 0.5;
    map.use(land);
    cairo_paint(map.context());
    drawGeography(map, plan);
    for (int ring = 1; ring <= 5; ++ring)
        map.stroke({circle(centre, ring * 200)}, 4, accent.faded(0.15));
    map.stroke({rectangle({centre, {1, 0}}, playfield.high.x, playfield.high.y)}, 4, accent.faded(0.25), {18, 18});
    map.shade(map.box(), [&](Point at, Colour) { return water.faded(0.75 * ramp(450, 1100, (at - centre).length())); });
    drawRunways(map, plan);
    return map;
}

} // namespace orvane::painter
