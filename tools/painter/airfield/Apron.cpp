/*
 * Paints the concrete of aprons, the stands on them and rows of floodlights. paintStand lays
 * stains, markings, vehicles and jet bridge over one another in that order, and must run after
 * paintApron or the slabs would cover them. These layers place things by distances ahead and to
 * the right of the stand. One Dice, seeded from the stand's position, runs through stains and
 * vehicles, so a stand comes out alike each time, but one more or one less draw changes what
 * follows it.
 */
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Curves.h"
#include "painter/airfield/Paint.h"
#include "painter/airfield/Vehicles.h"
#include "painter/land/Layout.h"

namespace orvane::painter {

namespace {

constexpr double slabSize = 6.5;

// Turns distances in the stand's own frame into a place in the picture, with the stand's heading
// kept. Negative values lie behind it or to its left: (10, -4.6) is 10 ahead and 4.6 to the left.
Station from(const Spot& stand, double ahead, double right = 0) {
    return {stand.at + stand.along * ahead + stand.along.right() * right, stand.along};
}

// Three bands of nine blobs each, along the middle and 6 to either side. Each blob is very faint,
// so darkness builds up only where several overlap.
void paintStains(Canvas& canvas, const Spot& stand, Dice& dice) {
    for (const double side : {-6.0, 0.0, 6.0})
        for (int stain = 0; stain < 9; ++stain)
            canvas.fill({blob(from(stand, dice.between(-7, 5), side + dice.between(-1.4, 1.4)).at,
                              dice.between(0.5, 2.8), dice)},
                        rgb(0x2c2620).faded(0.05));
}

void paintStandMarkings(Canvas& canvas, const Spot& stand) {
    const auto at = [&](double ahead, double right) { return from(stand, ahead, right).at; };
    const Outline envelope{{at(-18, -18.5), at(3, -18.5), at(19, -5), at(19, 5), at(3, 18.5), at(-18, 18.5)}};
    // The white lies wider under the red and leaves a rim of 0.25 on both sides; the tar under the
    // yellow line below does the same.
    canvas.stroke({envelope}, 0.9, whitePaint.faded(0.4));
    canvas.stroke({envelope}, 0.4, redPaint.faded(0.8));
    canvas.line(at(-36, 0), at(15, 0), 1.2, tar.faded(0.25));
    canvas.line(at(-36, 0), at(15, 0), 0.6, yellowPaint);
    for (const double stop : {9.0, 12.0, 15.0})
        canvas.line(at(stop, -1.8), at(stop, 1.8), 0.5, yellowPaint);
    paintSign(canvas, stand.name, {at(-24, 0), stand.along.right()}, 5.5, tar.faded(0.85), yellowPaint);
}

/// Joins the stand's front door to a terminal, if one is within reach.
void paintJetBridge(Canvas& canvas, const Spot& stand, const Shape& terminals) {
    const Point door = from(stand, 10, -4.6).at;
    const Point elbow = from(stand, 18, -12).at;
    const Point wall = nearestOn(terminals, elbow).at;
    // Without any terminal, nearestOn answers with a point a million units off, so this test
    // covers that case too.
    if ((wall - elbow).length() > 26)
        return;
    // The bridge starts 3 units beyond the wall, inside the terminal, so no gap shows where they
    // meet.
    const Outline bridge{{wall + (wall - elbow).unit() * 3, elbow, door}};
    // The shadow goes down first, then the body, then a narrower light roof shifted against the
    // shadow, which makes the bridge look raised.
    canvas.stroke({bridge.moved(shadowStep * 2.4)}, 2.3, shadowColour);
    canvas.stroke({bridge}, 2.4, rgb(0x8c9094));
    canvas.stroke({bridge.moved(shadowStep * -0.25)}, 1.7, rgb(0xdedfdc));
    canvas.stroke({bridge}, 2, tar.faded(0.2), {0.2, 2});
    canvas.disc(elbow, 1.9, rgb(0x8c9094));
    canvas.disc(elbow - shadowStep * 0.25, 1.55, rgb(0xe8e8e4));
    canvas.fill({rectangle({door, stand.along}, 3, 2.4)}, rgb(0xc8cacb));
    canvas.fill({rectangle({door + stand.along.right() * 1.3, stand.along}, 2.8, 0.7)}, rgb(0x33363b));
}

void paintEquipment(Canvas& canvas, const Spot& stand, const Traffic& traffic, const Shape& aprons, Dice& dice) {
    const auto park = [&](Vehicle vehicle, Station place) {
        const bool paved = std::ranges::any_of(aprons, [&](const Outline& apron) { return apron.contains(place.at); });
        // A vehicle must stand on an apron and more than 13 from every track. The dice are thrown
        // only when both hold, so a change to the tracks also alters the later draws for this
        // stand. With no tracks at all, the distance test passes.
        if (paved && (nearestOn(traffic.tracks, place.at).at - place.at).length() > 13 && dice.chance(0.8))
            paintVehicle(canvas, vehicle, {place.at, (place.along + dice.offset(0.12)).unit()}, dice);
    };
    // Points about 40 degrees to the left of the heading, since the arctangent of 0.85 is about
    // 40.
    const Point slant = (stand.along - stand.along.right() * 0.85).unit();
    park(Vehicle::tug, {from(stand, 21.5, 1).at, stand.along.right()});
    park(Vehicle::baggageTrain, {from(stand, 14, 12.5).at, slant});
    park(dice.chance(0.5) ? Vehicle::catering : Vehicle::bowser, {from(stand, 16.5, 14.5).at, slant});
    park(Vehicle::container, from(stand, 12, 19.5));
    park(Vehicle::container, from(stand, 12, -17.5));
}

} // namespace

void paintApron(Canvas& canvas, const Element& element) {
    const Colour concrete = element.colour("fill", rgb(0x9d9b94));
    // A given angle is in degrees; otherwise the slabs follow the longest side of the first
    // outline.
    const double angle = element.has("data-angle") ? radians(element.number("data-angle"))
                                                   : longestSide(element.shape.at(0)).along.angle();
    Dice dice = element.dice();
    canvas.shade(element.shape, [&](Point at, Colour) {
        return weathered(concrete, at).mixed(rgb(0x4c4840), 0.16 * ramp(0.25, 0.9, fractal(at, 13, 4, 25)));
    });
    // Slabs start every 6.5 along a row while the start lies within it. A row of 20 gets starts at
    // 0, 6.5, 13 and 19.5, and the clip cuts off what sticks out.
    canvas.clipped(element.shape, [&] {
        for (const Outline& row : hatching(element.shape, angle, slabSize))
            for (int slab = 0; slab * slabSize < row.length(); ++slab)
                paintSlab(canvas, rectangle(row.station(slab * slabSize), slabSize, slabSize), dice);
    });
    canvas.stroke(element.shape, 0.3, tar.faded(0.3));
}

void paintStand(Canvas& canvas, const Spot& stand, const Element& airfield, const Traffic& traffic) {
    // abs comes before the cast, because converting a negative double to an unsigned type is
    // undefined. A stand at (100.5, 50) gives 1353.5 and so the seed 1353.
    Dice dice(static_cast<std::uint64_t>(std::abs(stand.at.x * 7 + stand.at.y * 13)));
    const Shape aprons = airfield.shapeOf("apron");
    paintStains(canvas, stand, dice);
    // Markings are cut off at the edge of the apron that holds the stand; a stand on no apron gets
    // none.
    for (const Outline& apron : aprons)
        if (apron.contains(stand.at))
            canvas.clipped({apron}, [&] { paintStandMarkings(canvas, stand); });
    paintEquipment(canvas, stand, traffic, aprons, dice);
    paintJetBridge(canvas, stand, airfield.shapeOf("terminal"));
}

void paintFloodlights(Canvas& canvas, const Element& element) {
    for (const Outline& row : element.shape)
        for (const Station& mast : row.stations(element.number("data-spacing", 42))) {
            // The head is offset by the same amount whichever way the row runs, so all masts lean
            // alike in the picture, while their shadows follow shadowStep.
            const Point top = mast.at + Point{0.9, -2.2};
            canvas.line(mast.at, mast.at + shadowStep * 12, 0.45, shadowColour);
            canvas.fill({rectangle({mast.at + shadowStep * 12, mast.along}, 3, 1)}, shadowColour);
            canvas.disc(mast.at, 0.9, yellowPaint.lit(0.85));
            canvas.line(mast.at, top, 0.5, rgb(0x70747a));
            canvas.fill({rectangle({top, mast.along}, 3.2, 1.1)}, rgb(0x55595e));
            // The bar is 2.8 long, so dashes of 0.55 with gaps of 0.2 give four lamps, the last
            // ending at the bar's end.
            canvas.stroke({Outline{{top - mast.along * 1.4, top + mast.along * 1.4}}}, 0.7, whitePaint, {0.55, 0.2});
        }
}

} // namespace orvane::painter
