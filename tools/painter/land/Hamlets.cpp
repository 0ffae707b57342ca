/*
 * Strews houses over a hillside in two passes. The first walks scattered points, weighs the chance
 * of a house at each, paints and takes its yard and lists the house. The second draws the listed
 * houses. The canvas is the shared state: a taken yard bars later points on it and raises the
 * chance of points close by, so houses gather into hamlets.
 */
#include "painter/land/Buildings.h"
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

namespace orvane::painter {

namespace {

const std::vector<Colour> terracotta{rgb(0xc4623c), rgb(0xb45636), rgb(0xd0784a), rgb(0xa85034), rgb(0xcc6c44)};
const std::vector<Colour> whitewash{rgb(0xece6d8), rgb(0xe2dccc), rgb(0xf2eee4), rgb(0xd8d0be)};

struct House {
    Outline footprint;
    double height;
    Colour roof;
    bool isFlat;
};

/// How close the nearest road or building is, from 0 for none within `reach` to 1 for one right there.
double nearness(const Canvas& canvas, Point at, double reach) {
    // The nearer ring goes first, so with a reach of 6 a hit at distance 3 gives 1 and one at 6
    // gives 0.5. What lies between the eight points of a ring goes unnoticed.
    for (const double distance : {reach * 0.5, reach})
        for (int way = 0; way < 8; ++way)
            if (!canvas.isFree(at + direction(way * pi / 4) * distance))
                return distance < reach ? 1 : 0.5;
    return 0;
}

} // namespace

/// Houses that stand about a hillside on their own plots, of every size, gathered into hamlets and along the lanes, and
/// fewer the higher the ground.
void paintHamlets(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const Point uphill = direction(radians(element.number("data-uphill", -90)));
    const double density = element.number("data-density", 0.5);
    const double thinning = element.number("data-thinning", 250);
    const std::vector<Colour> roofs = element.colours("data-roofs", terracotta);
    double foot = 1e9;
    for (const Outline& outline : element.shape)
        for (const Point point : outline.points)
            foot = std::min(foot, point.dot(uphill));

    std::vector<House> houses;
    for (const Point at : scatter(element.shape, 3.2, dice)) {
        const double climb = std::max(0.0, at.dot(uphill) - foot);
        const double gathered = ramp(0.05, 0.6, noise(at, 38, 80)) + 0.7 * nearness(canvas, at, 6);
        // A climb equal to `thinning` leaves about 37% of the chance at the foot. Ground that is
        // taken costs no throw of the dice.
        if (!canvas.isFree(at) || !dice.chance(density * std::exp(-climb / thinning) * gathered))
            continue;
        const bool isLarge = dice.chance(0.12);
        const double length = isLarge ? dice.between(5.5, 8) : dice.between(2.2, 5);
        const double width = length * dice.between(0.5, 0.85);
        const Point along = direction(uphill.right().angle() + dice.between(-0.45, 0.45));
        const Outline footprint = rectangle({at, along}, length, width);
        // The yard sits 0.6 downhill of the house, so its margin is about 0.6 above the house and
        // 1.8 below it.
        const Outline yard = rectangle({at - uphill * 0.6, along}, length + dice.between(1, 3), width + 2.4);
        if (!canvas.isFree(yard.inset(-0.6)))
            continue;
        const bool isFlat = dice.chance(0.1);
        houses.push_back({footprint, dice.between(1.6, isLarge ? 4 : 2.8),
                          isFlat ? dice.pick(whitewash) : dice.pick(roofs).lit(dice.between(0.88, 1.1)), isFlat});
        // The wing overlaps the house so that no gap shows: with a width of 4 it starts 1.2 from
        // the middle line, while the wall is at 2.
        if (!isFlat && dice.chance(0.3))
            houses.push_back({rectangle({at + along * (length * 0.3) + along.right() * (width * 0.65), along},
                                        length * 0.35, width * 0.7),
                              houses.back().height * 0.8, houses.back().roof.lit(0.95), false});
        canvas.fill({yard}, rgb(0xcfc3a6).mixed(rgb(0x7b8d4e), dice.between(0, 0.7)).faded(0.55));
        canvas.take({yard});
    }
    // All shadows come before the houses, or one would fall across a neighbour's roof.
    for (const House& house : houses)
        canvas.castShadow(house.footprint, house.height);
    for (const House& house : houses) {
        if (house.isFlat)
            paintFlatRoof(canvas, paintWalls(canvas, house.footprint, house.height, rgb(0xeae4d6)), house.roof, dice);
        else
            paintPitchedRoof(canvas, house.footprint, house.roof);
    }
}

} // namespace orvane::painter
