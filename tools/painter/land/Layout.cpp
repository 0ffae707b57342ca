/*
 * Cuts land into parcels and lays lines and points over shapes for the brushes. divide splits an
 * outline until the pieces are small enough, and hatching rules its lines across the frame that
 * frameAround finds. Both measure in axes turned to the wanted angle and turn the results back.
 * Randomness comes from the caller's dice, so the order of throws decides the layout.
 */
#include "painter/land/Layout.h"

namespace orvane::painter {

namespace {

/// The box of a shape as seen with `along` for its x axis.
Box turnedBounds(Shape shape, Point along) {
    for (Outline& outline : shape)
        for (Point& point : outline.points)
            point = {point.dot(along), point.dot(along.right())};
    return bounds(shape);
}

// Cuts the land across whichever way it is more oversized and does the same to both halves.
// `grain` is a copy, so turns add up down one branch without touching the other.
void split(const Outline& land, Grain grain, Dice& dice, Division& division) {
    if (land.points.size() < 3)
        return;
    const Point along = direction(grain.angle);
    const Box box = turnedBounds({land}, along);
    const Point excess{box.size().x / grain.length, box.size().y / grain.width};
    // With a grain of 40 by 25, land of 60 by 20 has an excess of 1.5 and 0.8 and is cut across
    // its length. The limit varies, so a parcel may end up nearly 15% too big.
    if (std::max(excess.x, excess.y) < dice.between(0.9, 1.15)) {
        division.parcels.push_back(land);
        return;
    }
    const Point middle = box.low + box.size() * dice.between(0.38, 0.62);
    const Point through = along * middle.x + along.right() * middle.y;
    grain.angle += dice.between(-grain.skew, grain.skew);
    const Point normal = direction(grain.angle + (excess.x > excess.y ? 0 : pi / 2));
    const Outline half = land.cut(through, normal);
    Outline cut;
    // The corners of the half that lie on the cut are the ends of the new boundary; the tolerance
    // absorbs rounding.
    std::ranges::copy_if(half.points, std::back_inserter(cut.points),
                         [&](Point point) { return (point - through).dot(normal) < 1e-6; });
    if (cut.points.size() == 2)
        division.cuts.push_back(cut);
    // A quarter turn now and then breaks the pattern for both halves; a grain without skew keeps
    // its grid.
    if (std::min(excess.x, excess.y) > 1.2 && std::max(excess.x, excess.y) < 4 && grain.skew > 0 && dice.chance(0.3))
        grain.angle += pi / 2;
    split(half, grain, dice, division);
    split(land.cut(through, normal * -1), grain, dice, division);
}

} // namespace

Division divide(const Outline& convex, const Grain& grain, Dice& dice) {
    // A size of zero would make the excess infinite and the splitting endless.
    if (grain.length <= 0 || grain.width <= 0)
        throw std::runtime_error("parcels need a size");
    Division division;
    split(convex, grain, dice, division);
    return division;
}

Outline frameAround(const Shape& shape, double angle) {
    const Point along = direction(angle);
    const Box box = turnedBounds(shape, along);
    const Point middle = box.low + box.size() * 0.5;
    return rectangle({along * middle.x + along.right() * middle.y, along}, box.size().x, box.size().y);
}

Station longestSide(const Outline& outline) {
    Station longest;
    for (std::size_t i = 0; i < outline.sides(); ++i) {
        const Point side = outline.corner(i + 1) - outline.corner(i);
        // `along` holds the whole side until the end so that lengths can be compared; the first of
        // equal sides wins.
        if (side.length() > longest.along.length())
            longest = {outline.corner(i) + side * 0.5, side};
    }
    return {longest.at, longest.along.unit()};
}

Shape hatching(const Shape& shape, double angle, double spacing) {
    const Outline frame = frameAround(shape, angle);
    Shape lines;
    // The lines span the whole frame and so can overshoot the shape; where that matters the caller
    // has to clip them.
    for (const Station& start : Outline{{frame.corner(0), frame.corner(3)}}.stations(spacing))
        lines.push_back({{start.at, start.at + frame.corner(1) - frame.corner(0)}});
    return lines;
}

std::vector<Point> scatter(const Shape& shape, double spacing, Dice& dice) {
    const Box box = bounds(shape).within(playfield.grown(10));
    std::vector<Point> points;
    for (int row = 0; row * spacing < box.size().y; ++row)
        for (int column = 0; column * spacing < box.size().x; ++column) {
            // Odd rows shift by half a step to hide the grid. The throw comes before the test, so
            // the number of throws depends on the box alone.
            const Point point = box.low + (Point{column + row % 2 * 0.5, row + 0.5} + dice.offset(0.48)) * spacing;
            if (contains(shape, point))
                points.push_back(point);
        }
    return points;
}

Outline ribbon(const Outline& line, double width) {
    Outline area = line.beside(width / 2);
    const Outline back = line.beside(-width / 2);
    area.points.insert(area.points.end(), back.points.rbegin(), back.points.rend());
    area.closed = true;
    return area;
}

Outline blob(Point centre, double radius, Dice& dice) {
    Outline patch = circle(centre, radius);
    const Point where = dice.offset(500);
    for (Point& point : patch.points)
        point = centre + (point - centre) * (1 + 0.3 * noise(point + where, radius * 1.3));
    return patch;
}

} // namespace orvane::painter
