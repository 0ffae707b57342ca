/*
 * Lays out a district by dividing a turned frame into parcels, paving the cuts between them and
 * building on what is left. Streets are paved and taken before anything is built, so that later
 * tests for free ground keep lots and trees off them. Houses are lined up along the streets, while
 * other patterns split each parcel into lots. A village skips the layout and only lines existing
 * roads with houses.
 */
#include "painter/land/Land.h"
#include "painter/land/Layout.h"
#include "painter/land/Roads.h"
#include "painter/land/Settlement.h"

namespace orvane::painter {

namespace {

constexpr double streetWidth = 2.6;

// The shift depends on position alone, with fixed seeds, so streets and lot corners that start at
// the same place bend together.
Point bent(Point at, double bend) {
    return at + Point{noise(at, 90, 50), noise(at, 90, 51)} * bend;
}

/// The stretches of the cuts that run over free ground inside the district.
Shape streetsOf(const Canvas& canvas, const Shape& cuts, const Shape& district, double bend) {
    // Each cut is walked in steps of one unit, and a blocked step ends the current stretch. The
    // empty outlines this can leave go out with the stretches shorter than 16.
    Shape streets;
    for (const Outline& cut : cuts) {
        streets.emplace_back();
        for (const Station& place : cut.stations(1)) {
            const Point at = bent(place.at, bend);
            if (canvas.isFree(at) && contains(district, at))
                streets.back().points.push_back(at);
            else if (!streets.back().points.empty())
                streets.emplace_back();
        }
    }
    std::erase_if(streets, [](const Outline& street) { return street.length() < 16; });
    return streets;
}

void pave(Canvas& canvas, const Shape& streets, Dice& dice) {
    // All kerbs go down before any asphalt, so no kerb crosses a junction. The kerb shows 0.55
    // wide on either side.
    canvas.stroke(streets, streetWidth + 1.1, kerb);
    cairo_set_line_cap(canvas.context(), CAIRO_LINE_CAP_SQUARE);
    canvas.stroke(streets, streetWidth, asphalt.lit(1.12));
    cairo_set_line_cap(canvas.context(), CAIRO_LINE_CAP_BUTT);
    canvas.takeAlong(streets, streetWidth + 0.8);
    for (const Outline& street : streets)
        for (const Station& place : street.beside(0.7).stations(5))
            if (dice.chance(0.12))
                paintCar(canvas, place, dice);
}

/// Builds on a lot, or on what pieces of it are free where a road or the district's edge cuts through it.
void build(Canvas& canvas, Settlement& settlement, const Outline& lot, const Shape& district) {
    if (lot.points.size() < 3 || lot.length() < 15)
        return;
    if (canvas.isFree(lot.inset(0.4)) &&
        std::ranges::all_of(lot.points, [&](Point p) { return contains(district, p); })) {
        settlement.occupy(lot);
        return;
    }
    // The lot is halved across its longest side and each half tried again, until a piece fits or
    // falls below three corners or 15 round.
    const Station side = longestSide(lot);
    for (const double way : {1.0, -1.0})
        build(canvas, settlement, lot.cut(side.at, side.along * way), district);
}

} // namespace

void paintDistrict(Canvas& canvas, const Element& element) {
    const DistrictStyle style = styleOf(element);
    Dice dice = element.dice();
    const double angle = radians(element.number("data-angle"));
    const Division plan = divide(frameAround(element.shape, angle),
                                 {angle, style.block.x, style.block.y, 0.001 + style.bend * 0.004}, dice);
    const Shape streets = streetsOf(canvas, plan.cuts, element.shape, style.bend);
    pave(canvas, streets, dice);

    Settlement settlement(canvas, element);
    if (style.pattern == Pattern::Houses) {
        for (const Outline& street : streets)
            settlement.line(street, streetWidth / 2 + 1.4, element.shape);
    } else {
        // Lots are divided straight and bent afterwards, to follow the bent streets.
        for (const Outline& block : plan.parcels)
            for (Outline lot :
                 divide(block.inset(streetWidth / 2 + 0.7), {angle, style.lot.x, style.lot.y}, dice).parcels) {
                for (Point& corner : lot.points)
                    corner = bent(corner, style.bend);
                build(canvas, settlement, lot, element.shape);
            }
    }
    settlement.raise();

    std::vector<Point> trees = scatter(element.shape, 3.5, dice);
    std::erase_if(trees, [&](Point at) {
        // Noise gathers the trees into groups: at a greenery of 0.2, noise of 0.4 gives a chance
        // of 0.32, and noise below -2/3 gives none.
        return !canvas.isFree(at) || !dice.chance(style.greenery * (1 + 1.5 * noise(at, 30)));
    });
    plant(canvas, trees, style.trees, dice);
}

void paintVillage(Canvas& canvas, const Element& element) {
    Settlement settlement(canvas, element);
    for (const Outline& road : element.shape)
        settlement.line(road, element.number("data-setback", 4), {frameAround({road}, 0).inset(-20)});
    settlement.raise();
}

} // namespace orvane::painter
