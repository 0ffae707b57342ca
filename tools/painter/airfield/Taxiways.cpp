/*
 * Paints the paved ways of an airfield and their markings. `paintShoulders` strokes across the
 * edge of the surface, so its inner half needs `paintTaxiways` to cover it afterwards, and marks
 * go on top of that. Lines and hold bars are kept off the runways by `excluding`. Where a hold bar
 * goes is worked out from the surveyed spot, the taxi lines and the runway outlines together.
 */
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Curves.h"
#include "painter/airfield/Paint.h"
#include "painter/land/Layout.h"

namespace orvane::painter {

namespace {

constexpr double shoulderWidth = 2;

// False for an empty shape, so an airfield without runways has nothing to avoid.
bool inAny(const Shape& outlines, Point point) {
    return std::ranges::any_of(outlines, [&](const Outline& outline) { return outline.contains(point); });
}

/// Stretches resurfaced at different times, with a joint between them.
void paintResurfacing(Canvas& canvas, const Pavement& pavement, Dice& dice) {
    // Places are 22 apart but a stretch may be 34 long, so tints can overlap. Stretches may also
    // stick out over the edge in bends; the caller's clip cuts them off. Tint and joint are drawn
    // by separate throws, so either may occur without the other.
    for (const Outline& line : pavement.allLines())
        for (const Station& place : line.stations(22)) {
            const Outline stretch = rectangle(place, dice.between(8, 34), pavement.taxiwayWidth);
            if (dice.chance(0.3))
                canvas.fill({stretch}, dice.chance(0.5) ? tar.faded(0.09) : whitePaint.faded(0.05));
            if (dice.chance(0.5))
                canvas.stroke({Outline{{stretch.corner(1), stretch.corner(2)}}.roughened(0.5)}, 0.2, tar.faded(0.3));
        }
}

/// Yellow lines in the dark band that wheels leave.
void paintLines(Canvas& canvas, const Shape& lines) {
    // Bands of falling width and rising opacity add up to a soft edge: from 2.75 to 4 away just
    // the first one counts, near the middle three do. The yellow comes last to stay clean.
    canvas.stroke(lines, 8, tar.faded(0.04));
    canvas.stroke(lines, 5.5, tar.faded(0.06));
    canvas.stroke(lines, 1.2, tar.faded(0.25));
    canvas.stroke(lines, 0.6, yellowPaint);
}

/// The farthest place up to a nose's length ahead of a holding aircraft that is still clear of the runways.
Station holdBar(const Spot& hold, const Pavement& pavement) {
    const Shape runways = pavement.runwayOutlines(2.5);
    const Shape lines = pavement.allLines();
    // Keeps the place and heading but drops the name. This is also the answer if the very first
    // step is blocked.
    Station bar = hold;
    for (int ahead = 0; ahead < 20; ++ahead) {
        Station next{bar.at + bar.along, bar.along};
        const Station onLine = nearestOn(lines, next.at);
        // Lines have no set direction, so a line running against the bar counts too. An agreement
        // of -0.9 passes the test, and the factor -1 then turns the line's heading round, so the
        // walk goes on forwards. A crossing line, at 0.75 or less, is ignored.
        const double agreement = onLine.along.dot(bar.along);
        if ((onLine.at - next.at).length() < 7 && std::abs(agreement) > 0.75)
            next = {onLine.at, onLine.along * (agreement > 0 ? 1 : -1)};
        // Looking 2 further ahead stops the bar short of the pavement's end. `bar` still holds the
        // last place that passed.
        if (inAny(runways, next.at) || !contains(pavement.surface, next.at + next.along * 2))
            break;
        bar = next;
    }
    // Close to a runway a bar lies along its edge, however the taxiway meets it.
    const Station edge = nearestOn(runways, bar.at);
    // A cosine above 0.4 means within about 66 degrees. Beyond that, or 5 or more from the edge,
    // the bar keeps the heading of the taxiway.
    const double facing = edge.along.right().dot(bar.along);
    if ((edge.at - bar.at).length() < 5 && facing > 0.4)
        bar.along = edge.along.right();
    return bar;
}

} // namespace

void paintShoulders(Canvas& canvas, const Element& airfield, const Pavement& pavement) {
    const Colour shoulder = airfield.colour("data-shoulder", rgb(0x96938a));
    // Reaches 2.45 from the edge, 0.45 beyond the shoulder itself, which leaves a dark fringe
    // around it.
    canvas.stroke(pavement.surface, 2 * shoulderWidth + 0.9, tar.faded(0.14));
    // The band is drawn on a sheet with the canvas's own box and scale, so its cover can be read
    // point by point and used as the opacity of the shoulder, soft edges included.
    Sheet band(canvas.box(), canvas.scale());
    band.stroke(pavement.surface, 2 * shoulderWidth, {});
    canvas.shade(bounds(pavement.surface).grown(shoulderWidth + 1), [&](Point at, Colour below) {
        const double share = band.cover(at);
        return share > 0 ? weathered(shoulder, at).mixed(below, 0.15 + 0.35 * fractal(at, 7, 3, 24)).faded(share)
                         : below.faded(0);
    });
    for (const Runway& runway : pavement.runways)
        for (const double side : {-1.0, 1.0})
            for (const Station& lamp : runway.axis().beside(side * (runway.width / 2 + 1.3)).stations(15))
                paintLamp(canvas, lamp.at, rgb(0xfff4d4));
}

void paintTaxiways(Canvas& canvas, const Element& airfield, const Pavement& pavement) {
    const Colour surface = airfield.colour("data-taxiway", rgb(0x68696b));
    Dice dice = airfield.dice();
    canvas.shade(pavement.surface, [&](Point at, Colour) { return weathered(surface, at); });
    canvas.clipped(pavement.surface, [&] { paintResurfacing(canvas, pavement, dice); });
    // Edge lamps are left out near runways, where the taxiway's edge isn't a border that aircraft
    // keep within.
    const Shape runways = pavement.runwayOutlines(4);
    for (const Outline& edge : pavement.surface) {
        canvas.stroke({edge.beside(0.8)}, 0.35, yellowPaint.faded(0.62));
        for (const Station& lamp : edge.beside(-1.2).stations(13))
            if (!inAny(runways, lamp.at))
                canvas.disc(lamp.at, 0.36, rgb(0x4f8cf0));
    }
}

// One stroke per track lets shared ways darken with use. At 0.022 a single track hardly shows, but
// thirty on the same line reach about 0.49 of the tar's opacity.
void paintTyreMarks(Canvas& canvas, const Shape& tracks) {
    for (const Outline& track : tracks)
        canvas.stroke({track.beside(-2.2), track.beside(2.2)}, 0.7, tar.faded(0.022));
}

void paintCentreLines(Canvas& canvas, const Element& airfield, const Pavement& pavement) {
    // Derived lines stop at junctions and at aprons without `data-lines`; drawn lines are painted
    // there all the same. Neither kind enters a runway.
    Shape unmarked = airfield.shapeOf("junction");
    for (const Element* apron : airfield.all("apron"))
        if (!apron->has("data-lines"))
            unmarked.insert(unmarked.end(), apron->shape.begin(), apron->shape.end());
    excluding(canvas, pavement.runwayOutlines(0), [&] {
        excluding(canvas, unmarked, [&] { paintLines(canvas, pavement.derivedLines); });
        paintLines(canvas, pavement.drawnLines);
    });
}

void paintHold(Canvas& canvas, const Spot& hold, const Pavement& pavement) {
    const Station bar = holdBar(hold, pavement);
    // Feels its way outwards in steps of 1 for as long as the next one is on the surface. If the
    // pavement ends 10.5 away the result is 10; it's at least 3 and at most 16.
    const auto reach = [&](double side) {
        int out = 3;
        while (out < 16 && contains(pavement.surface, bar.at + bar.along.right() * (side * (out + 1))))
            ++out;
        return bar.at + bar.along.right() * (side * out);
    };
    // Runs from left to right as the aircraft faces. The solid and dashed pairs lie on opposite
    // sides of it, so swapping the ends would turn the marking back to front.
    const Outline across{{reach(-1), reach(1)}};
    excluding(canvas, pavement.runwayOutlines(0), [&] {
        canvas.stroke({across}, 3.6, tar.faded(0.6));
        canvas.stroke({across.beside(1.2), across.beside(0.4)}, 0.45, yellowPaint);
        canvas.stroke({across.beside(-0.4), across.beside(-1.2)}, 0.45, yellowPaint, {1.3, 0.9});
    });
    // On another runway the sign would read as that runway's name.
    if (const Point sign = bar.at - bar.along * 4.8;
        std::ranges::none_of(pavement.runways, [&](const Runway& runway) { return runway.outline(0).contains(sign); }))
        paintSign(canvas, hold.name, {sign, bar.along.right()}, 4.4, redPaint, whitePaint);
}

} // namespace orvane::painter
