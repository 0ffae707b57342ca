/*
 * Turns the plan and its traffic into one paved surface. The constructor's order matters: the
 * runways come first because turnouts and centreLines need their axes, and the turnouts join the
 * drawn lines before centreLines is given them. Last, filleted merges areas, lines and wheel
 * tracks on a raster and traces the result back into outlines.
 */
#include "painter/airfield/Pavement.h"
#include "painter/airfield/CentreLines.h"
#include "painter/airfield/Curves.h"

namespace orvane::painter {

namespace {

constexpr double filletRadius = 4.5;
constexpr double smallestIsland = 130;
/// Enough for the wheels of an aircraft that is off the centre line.
constexpr double wheelRoom = 7;

Shape joined(Shape first, const Shape& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Grows everything by the fillet radius and shrinks it again, which rounds the inner corners only.
Shape filleted(const Shape& areas, const Shape& lines, double width, const Shape& wheelTracks) {
    Sheet mask(playfield.grown(30), 2.5);
    // One at a time, so that areas which overlap add up and do not cut holes in each other.
    for (const Outline& area : areas)
        mask.fill({area}, {});
    mask.stroke(areas, 2 * filletRadius, {});
    cairo_set_line_cap(mask.context(), CAIRO_LINE_CAP_ROUND);
    // A taxiway 14 wide is drawn 23 wide here and comes back to 14 below. Gaps narrower than 9
    // close and stay closed.
    mask.stroke(lines, width + 2 * filletRadius, {});
    for (const Outline& track : wheelTracks)
        mask.stroke({simplified(track, 0.6)}, wheelRoom + 2 * filletRadius, {});
    const Shape grown = contours(mask);

    Sheet shrunk(mask.box(), mask.scale());
    shrunk.fill(grown, {});
    cairo_set_operator(shrunk.context(), CAIRO_OPERATOR_CLEAR);
    // Clears 4.5 inwards from the grown edge, which undoes the growth except in the inner corners.
    shrunk.stroke(grown, 2 * filletRadius, {});
    Shape surface = contours(shrunk);
    // Holes have negative areas, hence the absolute value. A dropped hole becomes pavement.
    std::erase_if(surface, [](const Outline& outline) { return std::abs(outline.signedArea()) < smallestIsland; });
    return surface;
}

} // namespace

Pavement::Pavement(const Element& airfield, const Traffic& traffic)
    : aprons(airfield.shapeOf("apron")), taxiwayWidth(airfield.number("data-taxiway-width", 14)) {
    for (const Outline& line : airfield.shapeOf("taxiway"))
        drawnLines.push_back(rounded(line, 15));
    Shape axes;
    for (const Element* element : airfield.all("runway")) {
        // This reference holds until the next emplace_back, which may move the runways.
        Runway& runway = runways.emplace_back(*element);
        runway.placeNames(traffic.lineUps, traffic.scores);
        axes.push_back(runway.axis());
    }
    drawnLines = joined(drawnLines, turnouts(drawnLines, axes));
    derivedLines = centreLines(traffic.tracks, joined(drawnLines, axes));
    const Shape areas = joined(joined(runwayOutlines(0), aprons), airfield.shapeOf("junction"));
    surface = filleted(areas, allLines(), taxiwayWidth, joined(traffic.tracks, traffic.strays));
}

Shape Pavement::runwayOutlines(double margin) const {
    Shape outlines;
    for (const Runway& runway : runways)
        outlines.push_back(runway.outline(margin));
    return outlines;
}

Shape Pavement::allLines() const {
    return joined(drawnLines, derivedLines);
}

} // namespace orvane::painter
