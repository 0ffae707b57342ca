/*
 * Lays out a district's plots, painting yards, gardens and paths at once and queuing buildings and
 * trees in two member lists. Along a street a plot needs free ground, while a whole lot is taken
 * as given; both are claimed on the canvas once used. raise paints the queues, so it belongs after
 * the last plot. One Dice member feeds every draw, so adding or reordering a draw changes whatever
 * follows it.
 */
#include "painter/land/Settlement.h"
#include "painter/land/Buildings.h"
#include "painter/land/Roads.h"

namespace orvane::painter {

namespace {

/// A place on a plot: `aside` along the street and `back` from it, which is to the right.
Station onPlot(Station front, double aside, double back) {
    return {front.at + front.along * aside + front.along.right() * back, front.along};
}

} // namespace

void Settlement::line(const Outline& street, double setback, const Shape& limits) {
    for (const double side : {1.0, -1.0})
        for (const Station& place : street.beside(side * setback).stations(style.lot.x + style.gap)) {
            // Reversed on the second side, so that `back` leads away from the street on both.
            const Station front{place.at, place.along * side};
            // Half a unit short of the lot at each end, so a neighbour in a closed row does not
            // block the next house.
            const Outline room = rectangle(onPlot(front, 0, style.lot.y / 2), style.lot.x - 1, style.lot.y);
            if (!contains(limits, front.at) || !canvas.isFree(room) || !dice.chance(style.density))
                continue;
            // The garden comes first: a house can claim ground up to 1.0 behind the lot, but the
            // garden is tested from 0.7, so the house would block its own garden.
            addGarden(front);
            addHouse(front);
        }
}

void Settlement::addGarden(Station front) {
    const double width = style.lot.x + style.gap;
    const Outline garden = rectangle(onPlot(front, 0, style.lot.y + 2.2), width, 4.4);
    canvas.fill({rectangle(onPlot(front, 0, style.lot.y / 2 - 0.4), width - 0.4, style.lot.y + 0.8)},
                dice.pick(style.yards).faded(0.7));
    if (!canvas.isFree(garden.inset(0.7)))
        return;
    canvas.fill({garden}, dice.pick(style.yards));
    canvas.stroke({garden}, 0.22, shadowColour.faded(0.7));
    if (dice.chance(style.pools)) {
        const Outline pool = rectangle(onPlot(front, dice.between(-1, 1), style.lot.y + 2.2), 2.4, 1.4);
        canvas.stroke({pool}, 0.8, rgb(0xdcd5c2));
        canvas.fill({pool}, rgb(0x4bb2c6));
    }
    canvas.take({garden.inset(0.8)});
    if (dice.chance(style.greenery * 2))
        trees.push_back(onPlot(front, width / 2, style.lot.y + dice.between(2, 4.5)).at);
}

void Settlement::addHouse(Station front) {
    const bool detached = style.gap > 0;
    const Colour own = dice.pick(style.roofs).lit(dice.between(0.92, 1.08));
    // A continued row keeps the last queued roof with a tenth of this house's own colour, so the
    // colour drifts slowly along the street.
    const bool continuesRow = !detached && !buildings.empty() && dice.chance(0.85);
    const Colour roof = continuesRow ? buildings.back().roof.mixed(own, 0.1) : own;
    const double length = style.lot.x * (detached ? dice.between(0.85, 1.12) : 1.35);
    const double back = style.lot.y / 2 + (detached ? dice.between(0, 0.7) : 0);
    const double wingSide = dice.chance(0.5) ? 1.2 : -1.2;
    if (detached)
        canvas.fill({rectangle(onPlot(front, -wingSide, -0.2), 1.4, 2.4)}, kerb);
    // The wing is queued before the main house, which is then painted over it.
    if (dice.chance(0.6))
        buildings.push_back({rectangle(onPlot(front, wingSide, back + (detached ? dice.between(-0.9, 0.9) : 1.2)), 2.2,
                                       style.lot.y + 0.8),
                             style.height * 0.7, roof});
    buildings.push_back({rectangle(onPlot(front, 0, back), length, style.lot.y * 0.9), style.height, roof});
    canvas.take({rectangle(onPlot(front, 0, back), style.lot.x, style.lot.y + 0.6)});
}

void Settlement::occupy(const Outline& lot) {
    const double area = std::abs(lot.signedArea());
    // On a long strip this turns away widths below about 1.4 + 1.2 * gap, which insets would eat
    // up. Such a lot stays unclaimed.
    if (area < lot.length() * (0.7 + style.gap * 0.6))
        return;
    canvas.fill({lot}, dice.pick(style.yards));
    if (dice.chance(style.density)) {
        const double storeys =
            dice.between(0.5, 1.2) * (style.pattern == Pattern::Blocks && dice.chance(0.08) ? 2.4 : 1);
        buildings.push_back(
            {lot.inset(style.gap * dice.between(0.6, 1.4)), style.height * storeys, dice.pick(style.roofs)});
    } else if (area > 90) {
        paintParkedCars(canvas, lot.inset(0.6), dice);
    } else {
        trees.push_back(lot.centre());
    }
    canvas.take({lot.inset(0.6)});
}

void Settlement::raise() {
    for (const Building& building : buildings)
        canvas.castShadow(building.footprint, building.height);
    // Taller buildings go last, over lower ones. Houses keep their queue order, which holds each
    // wing beneath its own house.
    if (style.pattern != Pattern::Houses)
        std::ranges::stable_sort(buildings, {}, &Building::height);
    for (const auto& [footprint, height, roof] : buildings) {
        if (style.pattern == Pattern::Houses)
            paintPitchedRoof(canvas, footprint, roof);
        else if (style.pattern == Pattern::Sheds && dice.chance(0.5))
            paintShedRoof(canvas, paintWalls(canvas, footprint, height, roof), roof);
        else
            paintFlatRoof(canvas, paintWalls(canvas, footprint, height, roof), roof, dice);
    }
    plant(canvas, trees, style.trees, dice);
}

} // namespace orvane::painter
