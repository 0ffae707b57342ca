/*
 * Paints an airport's tower, hangars, tanks and garages as solids seen from a slant. Each painter
 * casts shadows before raising a solid, because walls have to cover the shadow at their own foot.
 * `paintWalls` hands back the outline of the roof, displaced from the footprint, and whatever
 * belongs on top is placed by that outline. Last, the ground is marked as taken so that scattered
 * things keep off it.
 */
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Paint.h"
#include "painter/land/Buildings.h"
#include "painter/land/Layout.h"
#include "painter/land/Roads.h"

namespace orvane::painter {

namespace {

// Holds for round outlines alone, since corner 0 stands for the whole rim.
double radiusOf(const Outline& round) {
    return (round.corner(0) - round.centre()).length();
}

/// A shallow cone, bright towards the sun.
void paintCone(Canvas& canvas, Point centre, double radius, Colour colour) {
    // The dot product is -1 on the side facing the sun and 1 on the far side, so brightness runs
    // from 1.04 down to 0.82 before the noise.
    canvas.shade({circle(centre, radius)}, [&](Point at, Colour) {
        return colour.lit(0.93 - 0.11 * (at - centre).unit().dot(shadowStep.unit()) + 0.03 * noise(at, 2, 61));
    });
    canvas.stroke({circle(centre, radius)}, 0.3, colour.mixed(whitePaint, 0.6));
}

} // namespace

void paintTower(Canvas& canvas, const Element& element) {
    const double height = element.number("data-height", 42);
    const Point foot = element.shape.at(0).centre();
    const double radius = radiusOf(element.shape[0]);
    const Outline shaft = circle(foot, radius * 0.5);
    canvas.castShadow(shaft, height - radius);
    // The cab is wider than the shaft and has a shadow of its own, thrown as far as the tower is
    // high.
    canvas.shadow({circle(foot + shadowStep * height, radius)}, 1);
    const Outline neck = shaft.moved(lean * height);
    const Colour walls = element.colour("data-walls", rgb(0xe0dacc));
    // Three strokes, from wide and dark to narrow and bright, make the shaft look round. With
    // radius r their left edges lie at -0.5r, -0.475r and -0.44r, so the bright ones stay inside
    // the first. Another order would bury them.
    for (const double share : {1.0, 0.75, 0.4}) {
        const Point sunward{(share - 1) * radius * 0.4, 0};
        canvas.disc(foot + sunward, radius * share / 2, walls.lit(1.3 - 0.65 * share));
        canvas.line(foot + sunward, neck.centre() + sunward, radius * share, walls.lit(1.3 - 0.65 * share));
    }
    paintCone(canvas, neck.centre(), radius * 1.05, rgb(0xb4b2aa));
    const Outline roof = paintWalls(canvas, circle(neck.centre(), radius * 0.9), 8, rgb(0x3c88ac));
    paintCone(canvas, roof.centre(), radius * 0.92, element.colour("fill", rgb(0xeeece4)));
    paintBlock(canvas, circle(roof.centre(), radius * 0.35), 1.2, rgb(0xa4a8ac));
    paintLamp(canvas, roof.centre(), rgb(0xf04838));
    canvas.take(element.shape);
}

void paintHangar(Canvas& canvas, const Element& element) {
    const double height = element.number("data-height", 7);
    const Colour colour = element.colour("fill", rgb(0xbfc4c6));
    // Shadows come in a loop of their own, so that one hangar's shadow can't fall on the finished
    // roof of another.
    for (const Outline& footprint : element.shape)
        canvas.castShadow(footprint, height);
    for (const Outline& footprint : element.shape) {
        const Outline roof = paintWalls(canvas, footprint, height, colour);
        // The doors are on the side between the first two corners, so the order in which a
        // footprint is drawn decides where they go.
        const Outline doors{{roof.corner(0), roof.corner(1)}};
        const Station middle = doors.station(doors.length() / 2);
        canvas.shade({roof}, [&](Point at, Colour) {
            // Runs from -1 at one end of the doors to 1 at the other. The square of it darkens
            // both eaves, and `sun` tilts the light: 1.03 at the sunny eave, 0.96 on the crown,
            // 0.69 at the shaded eave.
            const double across = 2 * (at - middle.at).dot(middle.along) / doors.length();
            const double sun = -across * std::copysign(1, middle.along.dot(shadowStep));
            return colour.lit(0.96 + 0.17 * sun - 0.1 * across * across + 0.04 * fractal(at, 6, 3, 62));
        });
        canvas.clipped({roof}, [&] {
            canvas.stroke(hatching({roof}, middle.along.angle(), 1.3), 0.2, shadowColour.faded(0.3));
            canvas.stroke(hatching({roof}, middle.along.angle(), 6.5), 1, rgb(0x86aec4).faded(0.8), {3.5, 2.5});
        });
        canvas.stroke({roof}, 0.35, colour.lit(0.7));
        canvas.stroke({doors}, 1.8, element.colour("data-doors", rgb(0x4c6c8c)));
        canvas.stroke({doors}, 1.8, whitePaint.faded(0.5), {0.25, 3.5});
    }
    canvas.take(element.shape);
}

void paintTanks(Canvas& canvas, const Element& element) {
    const Colour colour = element.colour("fill", rgb(0xeae8e0));
    const Box box = bounds(element.shape).grown(3);
    const Shape bund{rectangle({(box.low + box.high) * 0.5, {1, 0}}, box.size().x, box.size().y)};
    canvas.shade(bund, [](Point at, Colour) { return weathered(rgb(0x8f897c), at); });
    canvas.stroke({bund[0].moved(shadowStep * 0.7)}, 0.8, shadowColour);
    canvas.stroke(bund, 0.8, kerb);
    // The pipe joins the tank centres in drawing order. It's painted before the tanks, which then
    // hide the parts beneath them.
    Outline pipe;
    for (const Outline& tank : element.shape)
        pipe.points.push_back(tank.centre());
    canvas.stroke({pipe.beside(0.5), pipe.beside(-0.5)}, 0.35, whitePaint);
    for (const Outline& tank : element.shape)
        canvas.castShadow(tank, 6);
    for (const Outline& tank : element.shape) {
        const Point top = paintWalls(canvas, tank, 5, colour).centre();
        paintCone(canvas, top, radiusOf(tank), colour);
        // The angle comes from the tank's own position, so neighbours differ yet a repeated run
        // paints the same picture.
        canvas.line(top, top + direction(top.x) * radiusOf(tank), 0.45, rgb(0x7c8084));
        canvas.disc(top, 0.7, rgb(0x7c8084));
    }
    // Takes the whole walled yard, not just the tanks, so nothing is scattered between them.
    canvas.take(bund);
}

void paintGarage(Canvas& canvas, const Element& element) {
    const double height = element.number("data-height", 7);
    Dice dice = element.dice();
    for (const Outline& footprint : element.shape) {
        canvas.castShadow(footprint, height);
        const Outline roof = paintWalls(canvas, footprint, height, kerb);
        paintParkedCars(canvas, roof, dice);
        // A thin veil of the deck's colour over the parked cars ties them to the roof. It has to
        // follow them and precede the parapet and stairs, which stay crisp.
        canvas.fill({roof}, kerb.faded(0.22));
        canvas.stroke({roof}, 0.8, kerb.lit(1.12));
        for (const Point stairs : roof.inset(2).points)
            paintBlock(canvas, rectangle({stairs, longestSide(roof).along}, 3.6, 3.6), 1.6, kerb.lit(1.12));
    }
    canvas.take(element.shape);
}

} // namespace orvane::painter
