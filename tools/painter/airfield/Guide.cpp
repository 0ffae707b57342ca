/*
 * Lays a guide over the canvas: a numbered grid first, then the traffic's lines, then its named
 * spots. paintGuide fixes that order, so strays lie under tracks, tracks under runs, and the spots
 * on top.
 */
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Paint.h"

namespace orvane::painter {

namespace {

void label(Canvas& canvas, const std::string& text, Point at, Colour colour) {
    paintText(canvas, text, {at, {1, 0}}, 7, colour, tar);
}

// `spacing` must be above zero, or `mark` never reaches the far side. With 100 the first lines
// stand at 100, and each mark serves one upright and one level line.
void paintGrid(Canvas& canvas, int spacing) {
    for (int mark = spacing; mark < playfield.high.x; mark += spacing) {
        const double at = mark;
        canvas.line({at, 0}, {at, playfield.high.y}, 0.3, whitePaint.faded(0.5));
        canvas.line({0, at}, {playfield.high.x, at}, 0.3, whitePaint.faded(0.5));
        label(canvas, std::to_string(mark), {at, canvas.box().low.y + 5}, whitePaint);
        label(canvas, std::to_string(mark), {canvas.box().low.x + 9, at}, whitePaint);
    }
}

void paintSpots(Canvas& canvas, const std::vector<Spot>& spots, double radius, Colour colour) {
    for (const Spot& spot : spots) {
        // The tick shows the heading. It is 18 long, so on a stand, whose circle has that radius
        // too, it just meets the rim.
        canvas.stroke({circle(spot.at, radius), Outline{{spot.at, spot.at + spot.along * 18}}}, 0.7, colour);
        label(canvas, spot.name, spot.at, colour);
        label(canvas, std::to_string(std::lround(spot.at.x)) + "," + std::to_string(std::lround(spot.at.y)),
              spot.at + Point{0, 8}, colour);
    }
}

} // namespace

void paintGuide(Canvas& canvas, const Traffic& traffic, int gridSpacing) {
    paintGrid(canvas, gridSpacing);
    canvas.stroke(traffic.strays, 0.5, rgb(0xff70e0));
    canvas.stroke(traffic.tracks, 0.6, rgb(0x30e8ff));
    canvas.stroke(traffic.runs, 0.8, rgb(0xff8a20));
    paintSpots(canvas, traffic.holds, 3, rgb(0xff8080));
    paintSpots(canvas, traffic.stands, 18, rgb(0x70ff90));
    paintSpots(canvas, traffic.thresholds, 3, rgb(0xffe060));
}

} // namespace orvane::painter
