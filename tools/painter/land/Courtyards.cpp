/*
 * Fills a shape with square city blocks on a turned grid, houses round the rim of each block and a
 * planted yard in the middle. Street and yard ground is shaded first over the whole shape, then
 * each grid cell is built in turn. Every step tests the canvas for free ground, so the shape is
 * taken only after the last block.
 */
#include "painter/land/Buildings.h"
#include "painter/land/Land.h"
#include "painter/land/Layout.h"
#include "painter/land/Roads.h"
#include "painter/land/Trees.h"

#include <array>

namespace orvane::painter {

namespace {

constexpr double streetWidth = 5;
constexpr double houseDepth = 6;
constexpr std::array roofs{0xb9714fU, 0xc4835cU, 0xa9634aU, 0xcfa17aU, 0xd8c8acU, 0xb57c60U, 0xa39488U};

// Each corner is cut square to its diagonal, 0.09 of the side in from the tip. With a side of 25
// that is 2.25 along the diagonal, or about 3.2 off each edge. The corners come from an untouched
// rectangle, since `block` changes as it is cut.
Outline chamfered(Station centre, double side) {
    Outline block = rectangle(centre, side, side);
    for (const Point corner : rectangle(centre, side, side).points) {
        const Point inward = (centre.at - corner).unit();
        block = block.cut(corner + inward * (side * 0.09), inward);
    }
    return block;
}

bool standsFree(const Canvas& canvas, const Outline& plot, const Shape& city) {
    return plot.points.size() > 2 && canvas.isFree(plot) && contains(city, plot.centre());
}

/// The houses round a block, which is as much of it as an avenue has left.
Shape housesOf(const Canvas& canvas, const Outline& block, const Shape& city, Dice& dice) {
    Shape houses;
    for (std::size_t i = 0; i < block.sides(); ++i) {
        const Outline front{{block.corner(i), block.corner(i + 1)}};
        const std::vector<Station> doors = front.stations(4.4);
        for (const Station& door : doors) {
            const double depth = houseDepth * dice.between(0.85, 1.15);
            const Point inward = door.along.right() * (block.signedArea() > 0 ? 1 : -1);
            // Frontage is the side's length shared among its doors, so neighbours meet without
            // gaps while their depths vary from 5.1 to 6.9.
            const Outline house = rectangle({door.at + inward * (depth / 2), door.along},
                                            front.length() / static_cast<double>(doors.size()), depth);
            if (standsFree(canvas, house, city))
                houses.push_back(house);
        }
    }
    return houses;
}

void build(Canvas& canvas, Station centre, double pitch, const Shape& city, Dice& dice) {
    const Outline block = chamfered(centre, pitch - streetWidth);
    const Shape houses = housesOf(canvas, block, city, dice);
    std::vector<Point> trees = scatter({block.inset(houseDepth + 1)}, dice.between(2.6, 7), dice);
    for (const Station& place : block.inset(-0.9).stations(4.5))
        trees.push_back(place.at);
    std::erase_if(trees, [&](Point at) { return !canvas.isFree(at) || !contains(city, at); });
    plant(canvas, trees, Species::Scrub, dice, {rgb(0x4f7040), rgb(0x628048)});
    // All shadows are cast before the first roof is painted, so none falls across a neighbour's
    // roof.
    for (const Outline& house : houses)
        canvas.castShadow(house, 3);
    for (const Outline& house : houses)
        paintFlatRoof(canvas, house, rgb(dice.pick(roofs)), dice);
}

} // namespace

void paintCourtyards(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const double pitch = element.number("data-size", 30);
    const Point along = direction(radians(element.number("data-angle")));
    canvas.shade(element.shape, [&](Point at, Colour) {
        // The remainder is the signed distance to the nearest block centre line. At a pitch of 30
        // it stays within 15, and yard gives way to asphalt at 15 - 6 = 9.
        const auto offCentre = [&](Point axis) { return std::abs(std::remainder(at.dot(axis), pitch)); };
        const double out = std::max(offCentre(along), offCentre(along.right()));
        const Colour ground = out < pitch / 2 - houseDepth ? rgb(0xb0a48c) : asphalt.lit(1.15);
        return ground.lit(1 + 0.06 * noise(at, 3)).faded(canvas.isFree(at) ? 1 : 0);
    });
    // Enough rows and columns to span the playfield's diagonal each way from the origin, where the
    // shading's grid is centred too.
    const int reach = static_cast<int>(playfield.size().length() / pitch) + 1;
    for (int row = -reach; row <= reach; ++row)
        for (int column = -reach; column <= reach; ++column) {
            const Station centre{along * (column * pitch) + along.right() * (row * pitch), along};
            if (std::ranges::any_of(rectangle(centre, pitch, pitch).points,
                                    [&](Point corner) { return contains(element.shape, corner); }))
                build(canvas, centre, pitch, element.shape, dice);
        }
    canvas.take(element.shape);
}

} // namespace orvane::painter
